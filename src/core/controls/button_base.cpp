/*
 * Gives a button its press effect and its click. Pointer down and up both go through PressTo,
 * while a derived class calls InvokeOnClick once it takes a tap as a click.
 */
#include "core/controls/button_base.h"

#include "core/controls/screen_sounds.h"
#include "core/sound/sound_manager.h"
#include "engine/motion/tweening.h"
#include "engine/scene/node.h"

namespace purrlo::core {

void ButtonBase::OnCreate() {
  originalScale_ = GetNode().Scale();
  tweenId_ = "TweenID_" + std::to_string(GetNode().Id());
}

void ButtonBase::OnDestroy() {
  if (options_.pressingEffect) Tweens::Kill(tweenId_);
}

void ButtonBase::OnPointerDown(const Pointer&) {
  PressTo(kPressedScale);
}

void ButtonBase::OnPointerUp(const Pointer&) {
  PressTo(1);
}

void ButtonBase::PressTo(float share) {
  if (!options_.pressingEffect || !isEnabled_) return;
  // Ends the tween still running, so two never pull on one scale. The target is taken from the
  // original scale, so repeated presses do not add up.
  Tweens::Kill(tweenId_);
  tween::Scale(GetNode(), originalScale_ * share, kPressSeconds).Id(tweenId_);
}

void ButtonBase::InvokeOnClick() {
  if (!isEnabled_) return;
  if (options_.useNewSound) {
    PlayScreenSound(options_.id);
  } else {
    SoundManager::PlaySound(options_.soundFx);
  }
  OnClick.Raise(options_.id);
}

}  // namespace purrlo::core
