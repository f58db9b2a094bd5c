/*
 * Holds what the kinds of animated element share: whether the element counts as appeared, when a
 * request ends early, and how its tweens are set up. A kind checks for an early end, calls
 * BeginAppear or BeginDisappear, and then runs its tweens under the common id, by which the next
 * request can kill them.
 */
#include "core/ui/animated_ui.h"

#include "engine/scene/node.h"

namespace purrlo::core {

void AnimatedUI::SetEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  if (!isEnabled) SetDisappear();
}

Tween& AnimatedUI::AsAppear(Tween& tween) const {
  return tween.Id(Id()).RealTime().Delay(appearDelay);
}

Tween& AnimatedUI::AsDisappear(Tween& tween) const {
  return tween.Id(Id()).RealTime();
}

bool AnimatedUI::EndsAppearEarly(const Callback& onComplete, bool raisesAppeared) {
  if (!isEnabled_) return true;
  if (!isAppeared_) return false;
  // Asking again for an element that is already shown, or still on its way in, raises the event
  // and runs the callback at once.
  if (raisesAppeared) OnAppeared.Raise(*this);
  Call(onComplete);
  return true;
}

Group* AnimatedUI::FaderFrom(float alpha, const Callback& onComplete) const {
  Group* group = Fader();
  if (group == nullptr) {
    Call(onComplete);
    return nullptr;
  }
  group->SetAlpha(alpha);
  return group;
}

void AnimatedUI::BeginAppear() {
  // Set as the motion starts, not when it ends. Killing the tweens also stops a departure under
  // way, whose end would deactivate the node.
  isAppeared_ = true;
  GetNode().SetActive(true);
  Tweens::Kill(Id());
}

bool AnimatedUI::EndsDisappearEarly(const Callback& onComplete) {
  // A disabled element is always hidden already, so its callback runs here too.
  if (isAppeared_) return false;
  Call(onComplete);
  return true;
}

void AnimatedUI::BeginDisappear() {
  isAppeared_ = false;
  Tweens::Kill(Id());
}

void AnimatedUI::FinishDisappear(const Callback& onComplete) {
  Deactivate();
  Call(onComplete);
}

void AnimatedUI::MarkHidden() {
  isAppeared_ = false;
  Deactivate();
}

void AnimatedUI::Deactivate() {
  if (deactivateOnDisappear) GetNode().SetActive(false);
}

}  // namespace purrlo::core
