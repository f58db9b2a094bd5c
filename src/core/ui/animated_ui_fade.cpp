#include "core/ui/animated_ui_fade.h"

#include "engine/motion/tweening.h"

namespace purrlo::core {

void AnimatedUIFade::Appear(Callback onComplete) {
  if (EndsAppearEarly(onComplete, false)) return;
  BeginAppear();
  Group* group = Fader();
  if (group == nullptr) {
    Call(onComplete);
    return;
  }
  group->SetAlpha(0);
  AsAppear(tween::Fade(*group, alpha, appearDuration)).OnComplete(std::move(onComplete));
}

void AnimatedUIFade::Disappear(Callback onComplete) {
  if (EndsDisappearEarly(onComplete)) return;
  BeginDisappear();
  Group* group = Fader();
  if (group == nullptr) {
    Call(onComplete);
    return;
  }
  group->SetAlpha(alpha);
  AsDisappear(tween::Fade(*group, 0, disappearDuration))
      .OnComplete([this, onComplete = std::move(onComplete)] { FinishDisappear(onComplete); });
}

void AnimatedUIFade::SetDisappear() {
  if (Group* group = Fader()) group->SetAlpha(0);
  MarkHidden();
}

}  // namespace purrlo::core
