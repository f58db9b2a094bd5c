/*
 * Copies three paces into the speeds of up to three animators, once, as the component is created.
 * The animators are borrowed, and each may be null.
 */
#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

// Slows the old frame-animated tail, face and shadow down to their own paces.
class CatAnimatorSpeed : public Component {
 public:
  static constexpr float kDefaultSpeed = 0.1f;

  CatAnimatorSpeed(Animator* tailAnimator, Animator* defaultFaceAnimator, Animator* shadowAnimator)
      : tailAnimator(tailAnimator),
        defaultFaceAnimator(defaultFaceAnimator),
        shadowAnimator(shadowAnimator) {}

  // These are read in OnCreate alone: a value set later does not reach an animator.
  float tailAnimSpeed = kDefaultSpeed;
  float defaultFaceSpeed = kDefaultSpeed;
  float shadowSpeed = kDefaultSpeed;

 private:
  void OnCreate() override {
    if (tailAnimator != nullptr) tailAnimator->speed = tailAnimSpeed;
    if (defaultFaceAnimator != nullptr) defaultFaceAnimator->speed = defaultFaceSpeed;
    if (shadowAnimator != nullptr) shadowAnimator->speed = shadowSpeed;
  }

  // Not owned here; a null one is passed over.
  Animator* tailAnimator;
  Animator* defaultFaceAnimator;
  Animator* shadowAnimator;
};

}  // namespace purrlo::gameplay
