#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/draw/canvas.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// The base of the elements that screens show and hide with a short animation: menus, HUD groups,
// result panels. Each kind says what it animates. All of its tweens are known by the element, run
// in real time so that they play in a pause, and ease as tweens do unless told otherwise.
class AnimatedUI : public Component {
 public:
  using Callback = std::function<void()>;

  // `onComplete` may be empty.
  virtual void Appear(Callback onComplete = {}) = 0;
  virtual void Disappear(Callback onComplete = {}) = 0;
  // Hidden at once, with no animation. Running tweens go on.
  virtual void SetDisappear() = 0;

  // Not the component's own switch: a disabled element stays a component like any other, is
  // hidden at once and refuses to appear.
  void SetEnabled(bool isEnabled);
  bool IsEnabled() const { return isEnabled_; }
  bool IsAppeared() const { return isAppeared_; }

  float appearDelay = 0.2f;
  float appearDuration = 0.35f;
  float disappearDuration = 0.2f;
  bool deactivateOnDisappear = true;
  // Raised by the kinds that move, when an appear is over or was not needed.
  Event<AnimatedUI&> OnAppeared;

 protected:
  static void Call(const Callback& callback) {
    if (callback) callback();
  }

  // What every tween of the element is known by.
  TweenId Id() const { return Lifetime(*this); }
  // Real time and the element's id; appear tweens also wait for the delay.
  Tween& AsAppear(Tween& tween) const;
  Tween& AsDisappear(Tween& tween) const;
  // The opacity that the fading kinds animate, if the node has a group.
  Group* Fader() const { return GetNode().Get<Group>(); }
  // The fader, to which the fading kinds set `alpha` before they tween it. Without one there is
  // nothing to animate: `onComplete` runs at once and it is null.
  Group* FaderFrom(float alpha, const Callback& onComplete) const;

  // The early paths of Appear: true when the call is over already.
  bool EndsAppearEarly(const Callback& onComplete, bool raisesAppeared);
  // Shown from now on: the node is active and nothing else animates it.
  void BeginAppear();
  // The early path of Disappear: true when the call is over already.
  bool EndsDisappearEarly(const Callback& onComplete);
  void BeginDisappear();
  // At the end of the main disappear tween.
  void FinishDisappear(const Callback& onComplete);
  // Clears the flag and deactivates as SetDisappear does; the kind puts its hidden look in place.
  void MarkHidden();
  void MarkShown() { isAppeared_ = true; }

 private:
  void Deactivate();

  bool isAppeared_ = true;
  bool isEnabled_ = true;
};

}  // namespace purrlo::core
