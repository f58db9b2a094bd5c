#pragma once

#include <vector>

#include "catalogue/song_records.h"
#include "core/controls/button_manager.h"
#include "core/ui/animated_text.h"
#include "core/ui/animated_ui.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/window.h"
#include "screens/songs/play_button.h"

namespace purrlo::screens {

// The offer after a result: the song that comes next, heard as its preview, to play at once, or
// to unlock for one video when it is locked. Skip goes home with the song that was played.
class NextSongScreen : public Component {
 public:
  struct Parts {
    Window& window;
    // The window's parts that come in one after another.
    std::vector<core::AnimatedUI*> nextSongUI;
    PlayButton& playButton;
    // The next song's name, running when it is too long to read at once.
    core::AnimatedText& messageLeft;
    core::ButtonManager& buttonManager;
  };

  explicit NextSongScreen(const Parts& parts);

  void Show();
  void Hide();
  void UpdateData();
  // The play button.
  void PlayNextSong();
  void OnSkip();
  void GoHome();
  // Unlocks the next song for good and loads it for play.
  void LoadSong();

  const catalogue::SongRef& NextSong() const { return nextSong_; }

 private:
  void OnActivate() override;
  void OnButtonClicked(core::ButtonID id);
  void OnSongLoaded(bool isLoaded);
  void OnDeepLinkSong(const core::SongInfo& song);

  Ref<Window> window_;
  std::vector<Ref<core::AnimatedUI>> nextSongUI_;
  Ref<PlayButton> playButton_;
  Ref<core::AnimatedText> messageLeft_;
  Ref<core::ButtonManager> buttonManager_;
  catalogue::SongRef nextSong_;
};

}  // namespace purrlo::screens
