#pragma once

#include <functional>

#include "core/controls/button_extended.h"
#include "core/states/game_state.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// The HUD's pause button. A tap pauses the song and opens the pause window, once the song's sound
// has started and unless the song is ending; it takes no taps after the song's end until play
// starts again.
class PauseBtn : public Component {
 public:
  // Turns the pause window on or off; the canvas plugs it in.
  using Window = std::function<void(bool isOn)>;

  explicit PauseBtn(core::ButtonExtended& btn) : btn(btn) {}

  void UsePauseWindow(Window window) { PauseWindow = std::move(window); }
  void OnPauseButtonClicked();

 private:
  void OnStart() override;
  void OnActivate() override;

  void OnSongEnd();
  void OnGameStateChanged(core::GameState state);
  void SetPauseWindow(bool isOn) const;
  void SetInteractable(bool isInteractable) const;

  Ref<core::ButtonExtended> btn;
  Window PauseWindow;
};

}  // namespace purrlo::screens
