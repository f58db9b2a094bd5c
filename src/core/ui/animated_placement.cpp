/*
 * Brings an element in by sliding it from its hidden to its shown place, with a fade if wanted,
 * and takes it out by a fade or a slide. The base class supplies the early exits, the appeared
 * flag and the tween settings, while the derived kind supplies the places and the movement.
 */
#include "core/ui/animated_placement.h"

#include "engine/motion/tweening.h"

namespace purrlo::core {

void AnimatedPlacement::Appear(Callback onComplete) {
  if (EndsAppearEarly(onComplete, true)) return;
  const std::optional<Vec2> shown = Place(true);
  const std::optional<Vec2> hidden = Place(false);
  if (!shown || !hidden) {
    MarkShown();
    Call(onComplete);
    return;
  }
  BeginAppear();
  if (fadingEffect) {
    Group* group = FaderFrom(0, onComplete);
    if (group == nullptr) return;
    // The fade has no completion of its own: the slide below takes equally long and carries it, so
    // that the callback runs once.
    AsAppear(tween::Fade(*group, 1, appearDuration));
  }
  // A fade out leaves the element at its shown place, so it has to be put back before it can slide
  // in.
  PutAt(*hidden);
  AsAppear(MoveTo(*shown, appearDuration)).OnComplete([this, onComplete = std::move(onComplete)] {
    OnAppeared.Raise(*this);
    Call(onComplete);
  });
}

void AnimatedPlacement::Disappear(Callback onComplete) {
  if (EndsDisappearEarly(onComplete)) return;
  BeginDisappear();
  Group* group = fadingEffect ? Fader() : nullptr;
  if (fadingEffect && group == nullptr) {
    Call(onComplete);
    return;
  }
  auto finish = [this, onComplete = std::move(onComplete)] { FinishDisappear(onComplete); };
  const std::optional<Vec2> shown = Place(true);
  const std::optional<Vec2> hidden = Place(false);
  if (group != nullptr) {
    group->SetAlpha(1);
    AsDisappear(tween::Fade(*group, 0, disappearDuration)).OnComplete(std::move(finish));
  } else if (shown && hidden) {
    PutAt(*shown);
    AsDisappear(MoveTo(*hidden, disappearDuration)).OnComplete(std::move(finish));
  } else {
    // With a place missing there is nowhere to slide to: it is hidden where it stands.
    finish();
  }
}

// Hides at once, with no tween and no callback.
void AnimatedPlacement::SetDisappear() {
  if (Group* group = fadingEffect ? Fader() : nullptr) group->SetAlpha(0);
  if (const std::optional<Vec2> hidden = Place(false)) PutAt(*hidden);
  MarkHidden();
}

}  // namespace purrlo::core
