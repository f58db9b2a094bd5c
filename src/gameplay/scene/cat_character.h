#pragma once

#include "engine/scene/node.h"

namespace purrlo::gameplay {

class CatMovement;
class CatEatableAwareness;
class CharacterAnimation;
class CatBodyLogicCollision;

// What a cat is made of, in one place: the scene manager and the reports reach the cat's steering,
// its sense of the food coming, its animation and its mouth through it.
class CatCharacter : public Component {
 public:
  CatCharacter(CatMovement& movement, CatEatableAwareness& eatableAwareness,
               CharacterAnimation& animation, CatBodyLogicCollision& catCollision)
      : movement(&movement),
        eatableAwareness(&eatableAwareness),
        animation(&animation),
        catCollision(&catCollision) {}

  // On the cat's own nodes, so they go with it.
  CatMovement* const movement;
  CatEatableAwareness* const eatableAwareness;
  CharacterAnimation* const animation;
  CatBodyLogicCollision* const catCollision;
};

}  // namespace purrlo::gameplay
