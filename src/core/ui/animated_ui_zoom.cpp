/*
 * Runs a fade and a scale tween side by side, with the same delay and length. Both starting values
 * are written before the tweens play, so the node waits out the delay clear and at its start
 * scale.
 */
#include "core/ui/animated_ui_zoom.h"

#include "engine/motion/tweening.h"
#include "engine/scene/node.h"

namespace purrlo::core {

void AnimatedUIZoom::Appear(Callback onComplete) {
  if (EndsAppearEarly(onComplete, false)) return;
  BeginAppear();
  Group* group = FaderFrom(0, onComplete);
  if (group == nullptr) return;
  AsAppear(tween::Fade(*group, 1, appearDuration));
  GetNode().SetScale(startScale);
  // Only the scale tween carries the callback; on the fade as well, it would run twice.
  AsAppear(tween::Scale(GetNode(), endScale, appearDuration)).OnComplete(std::move(onComplete));
}

void AnimatedUIZoom::Disappear(Callback onComplete) {
  if (EndsDisappearEarly(onComplete)) return;
  BeginDisappear();
  Group* group = FaderFrom(1, onComplete);
  if (group == nullptr) return;
  AsDisappear(tween::Fade(*group, 0, disappearDuration));
  GetNode().SetScale(endScale);
  AsDisappear(tween::Scale(GetNode(), startScale, disappearDuration))
      .OnComplete([this, onComplete = std::move(onComplete)] { FinishDisappear(onComplete); });
}

void AnimatedUIZoom::SetDisappear() {
  // The scale can stay, since the next animated Appear sets it first.
  if (Group* group = Fader()) group->SetAlpha(0);
  MarkHidden();
}

}  // namespace purrlo::core
