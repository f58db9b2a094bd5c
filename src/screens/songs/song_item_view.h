#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalogue/song_records.h"
#include "core/controls/button_extended.h"
#include "core/controls/button_manager.h"
#include "core/ui/animated_text.h"
#include "core/ui/color_state.h"
#include "core/ui/flexible_size_ui.h"
#include "core/ui/item_base_view.h"
#include "core/ui/sprite_states.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/kit/star_ui.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// The row of one song, on the song screen and in the new-songs pop-up: its name, how hard it is,
// its best score and stars, whether it is new, chosen, locked behind videos or coins, and how far
// its preview has come down. A tap on the row chooses the song; its play and watch buttons play
// or unlock it. It keeps nothing of the song's state but what it shows, and reads it all afresh
// whenever it is refreshed.
//
// The row's node is named after the song's id, its play button "Play:" and the id, and its watch
// button "Watch:" and the id, for tests and the driver.
class SongItemView : public core::ItemBaseView {
 public:
  using PlayAction = std::function<void(const catalogue::SongRef&)>;
  using ClickAction = std::function<void(SongItemView&)>;

  static constexpr std::string_view kPlayPrefix = "Play:";
  static constexpr std::string_view kWatchPrefix = "Watch:";
  static constexpr const char* kPlayKey = "button_play_song";
  static constexpr const char* kNoRecord = "---";

  struct Parts {
    // The row's own tap.
    Button& row;
    // Shown "on" while the song cannot be had in the song list.
    std::vector<Ref<core::SpriteStates>> highlightObjects;
    // For the songs that the cats play.
    Node& pattern;
    core::AnimatedText& songName;
    Node& highScore;
    // Painted in their chosen colour while the row is the chosen one.
    std::vector<Ref<core::ColorState>> colorStateObjects;
    Label& highscoreText;
    std::vector<Ref<kit::StarUI>> stars;
    core::ButtonExtended& btnPlay;
    core::ButtonExtended& btnWatch;
    Node& iconAd;
    // The best score and the stars; the preview's progress takes their place.
    Node& recordGroup;
    Image& downloadProgress;
    Node& progressGroup;
    Node& starsGroup;
    services::LocalizedText& watchLabel;
    Node& badge;
    Image& imgLevel;
    services::LocalizedText& textLevel;
    Sprite spriteHardLevel;
    Sprite spriteMediumLevel;
    Sprite spriteEasyLevel;
    std::vector<Ref<core::FlexibleSizeUI>> flexibleSizeObjects;
    // Explains how a song locked behind videos is unlocked.
    Button& information;
    // What a song locked behind coins costs; it has no button of its own.
    Node& priceTag;
    Label& priceText;
  };

  explicit SongItemView(const Parts& parts);

  // Shows the song, and renames the row and its buttons after it.
  void SetData(const catalogue::SongRef& song);
  // A record that is not a song's shows nothing.
  using core::ItemBaseView::SetData;
  // `showEffect` is unused.
  void UpdateView(bool showEffect = false);
  void OnSongSelected(const core::SongInfo& song);
  // After a counted video.
  void UpdateUnlockProgress(int progress);
  void UpdateFlexibleSize();

  void OnClick();
  void OnActionClick();
  void OnInformationClick();
  void SetOnClick(ClickAction action) { onClick_ = std::move(action); }
  void SetOnPlay(PlayAction action) { onPlay_ = std::move(action); }
  void SetButtonManager(core::ButtonManager* manager);

  const catalogue::SongRef& Song() const { return songData_; }
  bool IsSelected() const { return isSelected_; }
  int UnlockProgress() const { return unlockProgress_; }

 private:
  void OnCreate() override;
  void OnActivate() override;

  bool ReadSelection() const;
  void ShowSelected();
  void UpdateUnlocked();
  void ShowWatchLabel(int progress);
  void ShowLevel();
  void UpdateHighScore(bool playable);
  void ClearNotification();
  bool IsOwnPreview(const std::string& requestId) const;
  void OnDownloadStarted();
  void OnDownloadProgress(float progress);
  void OnDownloadEnded();

  Parts parts_;
  catalogue::SongRef songData_;
  int unlockProgress_ = 0;
  Ref<core::ButtonManager> btnManager_;
  PlayAction onPlay_;
  ClickAction onClick_;
  bool isSelected_ = false;
};

}  // namespace purrlo::screens
