#pragma once

#include "core/controls/button_manager.h"
#include "core/popups/back_press_handler.h"
#include "core/records/song_info.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/window.h"

namespace purrlo::screens {

// The window of a paused song: Resume, or the back key, plays on; Home leaves the song.
class PauseScreen : public Component, public core::IBackPressListener {
 public:
  PauseScreen(Window& window, core::ButtonManager& buttonManager)
      : window_(window), buttonManager_(buttonManager) {}

  void Show();
  void Hide();
  void OnResumeClick();
  void OnHomeClick();
  // As Resume. The listener stays until Hide removes it.
  bool OnBackPress() override;

 private:
  void OnActivate() override;
  void OnButtonClicked(core::ButtonID id);
  void OnDeepLinkSong(const core::SongInfo& song);

  Ref<Window> window_;
  Ref<core::ButtonManager> buttonManager_;
};

}  // namespace purrlo::screens
