#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace purrlo::gameplay {

// Closes the old frame-animated body's mouth when its bite has played.
class CatBodyAnimationEvent : public Component {
 public:
  static constexpr const char* triggerIsEatingShortNote = "isEatingShortNote";

  explicit CatBodyAnimationEvent(Animator& animator) : animator_(animator) {}

  void OnEatFinish() { animator_.SetFlag(triggerIsEatingShortNote, false); }

 private:
  Animator& animator_;
};

}  // namespace purrlo::gameplay
