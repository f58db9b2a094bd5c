#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/controls/button_manager.h"
#include "core/records/song_info.h"
#include "core/ui/animated_ui.h"
#include "core/ui/progression_item.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "meta/shop/character_data.h"
#include "meta/wallet/currency_manager.h"
#include "screens/kit/star_ui.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// The window that ends every song, completed or failed. After the interstitial it pays the score
// as coins while counting it up, lights the stars eaten one by one, and then goes on by itself
// after a completed song: it brings the cat earned by playing a step closer and offers it, or moves
// on to the next song, or shows the replay buttons. From its buttons the player replays, goes
// home, moves on, or unlocks the offered cat with a video.
class ResultScreen : public Component {
 public:
  using Callback = std::function<void()>;
  using Elements = std::vector<core::AnimatedUI*>;

  // What the count-up, the progression's fill and the wait after the stars are known by, so that
  // a tap on the cover can hurry all of them.
  static constexpr const char* tweenId = "ProcessResult";
  // The count-up takes a second for each hundred points, within these bounds.
  static constexpr float kScorePerSecond = 100;
  static constexpr float kShortestCountSeconds = 0.5f;
  static constexpr float kLongestCountSeconds = 2.5f;
  // Real seconds from one star to the next, and after the last.
  static constexpr float kStarSeconds = 0.3f;
  // Real seconds after the stars before a completed song goes on, and when the player hurried.
  static constexpr float kWaitAfterStarsSeconds = 1.5f;
  static constexpr float kHurriedWaitSeconds = 1.0f;

  struct Parts {
    Window& window;
    core::ButtonManager& buttonManager;
    // Taps anywhere beside the panel, to hurry the sequence.
    Button& cover;
    // The buttons after a completed song, after a failed one, and those of the unlock offer.
    Elements resultUI;
    Elements failedUI;
    Elements unlockUI;
    // The line under the cat of the offer.
    core::AnimatedUI& subDialog;
    core::AnimatedUI& songTitle;
    services::LocalizedText& songName;
    Label& scoreText;
    // The ribbon across the top, and its title.
    Node& titleRibbon;
    services::LocalizedText& message;
    services::LocalizedText& subMessage;
    Node& bubbleCompleted;
    Node& bubbleFailed;
    // The card of the offered cat, tinted as it fills and once the cat can be had.
    Image& dialogNewSkin;
    Color newSkinNormal;
    Color newSkinActive;
    core::ProgressionItem& progressionItem;
    meta::CurrencyManager& coinManager;
    std::vector<kit::StarUI*> stars;
    Node& starsGroup;
    AudioClip scoreCountingSfx;
    AudioClip starSfx;
  };

  explicit ResultScreen(Parts parts);

  void ShowCompleted();
  void ShowFailed();
  // Every element hidden at once, and the window off.
  void Hide();

  void ButtonClicked(core::ButtonID id);
  void OnNextClick() { ShowNextSong(); }
  // The first tap takes every running step of the sequence to its end, and shortens the wait
  // after the stars.
  void OnCoverClick();
  void PlayEndlessModeThisSong();

  void ShowReplayUI();
  void ShowCompletedUI();
  void ShowUnlockUI();
  // Star i is lit exactly when i < starRecord.
  void UpdateStarSprites(int starRecord);
  void CheckForNextSongPreview();

 private:
  void OnCreate() override;
  void OnActivate() override;

  // The opening that both kinds of result share.
  void Open(bool isCompleted);
  void ShowResult(Callback continuation);
  void ProcessResult(Callback onCompleted);
  void ShowCountedScore(int shown, int coins);
  void ShowStars(Callback callback);
  static Routine LightStars(Ref<ResultScreen> screen, int starCount, Callback callback);
  void WaitAfterStars();
  void GoOnAfterStars();
  void ShowNewItem(meta::CharacterData& item);
  // The cat that the offer is about; null when there is none.
  meta::CharacterData* NextItem() const;
  void ShowProgressionDone(bool isAvailable);
  void UnlockItem();
  void OnItemUnlocked();
  void ShowNextSong();
  void OnHomeClick();
  void OnRestartClick();
  void OnDeepLinkSong(const core::SongInfo& song);

  static void ShowAll(const Elements& elements);
  static void HideAll(const Elements& elements);

  Parts parts_;
  // The offered cat, by id, so that nothing dangles should the shop read its model again.
  std::string nextItemId_;
  bool coverClicked_ = false;
};

}  // namespace purrlo::screens
