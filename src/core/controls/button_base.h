#pragma once

#include <string>

#include "core/controls/button_id.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/ui/touch_area.h"

namespace purrlo::core {

// The base of the game's buttons: it shrinks a little while pressed, plays its click and reports
// its id. A disabled one does none of that.
class ButtonBase : public Control {
 public:
  static constexpr float kPressedScale = 0.95f;
  static constexpr float kPressSeconds = 0.1f;

  struct Options {
    ButtonID id = ButtonID::None;
    AudioClip soundFx;
    // Plays the sound that the id stands for, in place of its own.
    bool useNewSound = false;
    // How long it stays locked after a click.
    float blockDuration = 0.5f;
    bool pressingEffect = true;
  };

  explicit ButtonBase(Options options) : options_(std::move(options)) {}

  Event<ButtonID> OnClick;

  ButtonID Id() const { return options_.id; }
  bool IsEnabled() const { return isEnabled_; }
  virtual void SetEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
  void SetSfx(AudioClip clip) { options_.soundFx = std::move(clip); }

 protected:
  // The sound and the report, when it is enabled.
  void InvokeOnClick();
  const Options& GetOptions() const { return options_; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;
  void PressTo(float share);

  Options options_;
  bool isEnabled_ = true;
  std::string tweenId_;
  Vec2 originalScale_{1};
};

}  // namespace purrlo::core
