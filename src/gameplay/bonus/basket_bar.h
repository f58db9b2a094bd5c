#pragma once

#include "notes/items/eatable_object.h"

namespace purrlo::gameplay {

// The invisible bar at the foot of a coin pattern, one for each half. The mouth that meets it
// shows the cat's basket for the coins coming behind it. It is no food: it scores nothing, needs
// no effect, and costs nothing when no cat meets it.
class BasketBar : public notes::EatableObject {
 public:
  using EatableObject::EatableObject;

  bool CheckHitFloor() override { return false; }
  void GetNoteSprite(core::CatIndex) override {}
  void OnCollidingWithCat(SpriteView& catMouth) override;
  void TryRelease() override;
};

}  // namespace purrlo::gameplay
