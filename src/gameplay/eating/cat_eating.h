#pragma once

#include "engine/scene/node.h"

namespace purrlo::gameplay {

class CatMovement;
class CatVFX;
class CatBodyLogicCollision;
class CatBodyAnimCollision;
class CatEatableAwareness;

// What decides what one cat eats, and when its mouth opens.
struct CatEating {
  // Where the cat eats, on its node: the sync bar stands at the same height.
  Node& mouth;
  CatBodyLogicCollision& logic;
  CatBodyAnimCollision& lookAhead;
  CatEatableAwareness& awareness;
};

// The mouth and the look-ahead of the cat whose feet are at `cat`.
//
// A note meets the mouth by a thin band through the point of the note whose time it is, and the
// mouth's band lies just under the mouth, so the two first touch when that point reaches the
// mouth, which is the sync bar: the bite comes on the beat, not when the food's edges meet. Its
// band leads by a frame's fall, so that the bite is in the first frame that shows the food there.
// The mouth is narrower than the gap between two lanes of a cat, so a cat standing in one lane does
// not reach the food of the next.
CatEating BuildCatEating(Node& cat, CatMovement& movement, CatVFX& vfx);

}  // namespace purrlo::gameplay
