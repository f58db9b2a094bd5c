#pragma once

#include "core/sound/sound_manager.h"
#include "engine/ui/toggle.h"

namespace purrlo::core {

// Plays its sound whenever the toggle beside it is switched on, and not when it is switched off.
class ToggleSfx : public Component {
 public:
  ToggleSfx(Toggle& toggle, AudioClip soundFx) : toggle_(toggle), soundFx_(std::move(soundFx)) {}

 private:
  void OnStart() override {
    toggle_->OnChanged.Listen(*this, [this](bool isOn) {
      if (isOn) SoundManager::PlaySound(soundFx_);
    });
  }

  Ref<Toggle> toggle_;
  AudioClip soundFx_;
};

}  // namespace purrlo::core
