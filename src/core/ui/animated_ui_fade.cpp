/*
 * Moves the group's alpha between 0 and the shown opacity, while the base class keeps the flags
 * and timings. The starting alpha is set anew for each fade, so one that cuts another short begins
 * at the end value, not midway.
 */
#include "core/ui/animated_ui_fade.h"

#include "engine/motion/tweening.h"

namespace purrlo::core {

void AnimatedUIFade::Appear(Callback onComplete) {
  if (EndsAppearEarly(onComplete, false)) return;
  BeginAppear();
  Group* group = FaderFrom(0, onComplete);
  // FaderFrom has already run the callback here, so it must not run again.
  if (group == nullptr) return;
  AsAppear(tween::Fade(*group, alpha, appearDuration)).OnComplete(std::move(onComplete));
}

void AnimatedUIFade::Disappear(Callback onComplete) {
  if (EndsDisappearEarly(onComplete)) return;
  BeginDisappear();
  Group* group = FaderFrom(alpha, onComplete);
  if (group == nullptr) return;
  AsDisappear(tween::Fade(*group, 0, disappearDuration))
      .OnComplete([this, onComplete = std::move(onComplete)] { FinishDisappear(onComplete); });
}

void AnimatedUIFade::SetDisappear() {
  if (Group* group = Fader()) group->SetAlpha(0);
  MarkHidden();
}

}  // namespace purrlo::core
