#pragma once

#include "engine/scene/node.h"
#include "gameplay/cats/cat_body.h"
#include "gameplay/eating/cat_eating.h"

namespace purrlo::gameplay {

class CatMovement;
class CatCharacter;
class CatScreenPercentage;
class Shelf;

// One of the two cats in play, with all that it is made of.
struct GameplayCat {
  Node& node;
  CatMovement& movement;
  CatScreenPercentage& placement;
  Shelf& shelf;
  CatBody body;
  CatEating eating;
  CatCharacter& character;
};

// The cat of one side in `group`, tagged "Cat": its steering and basket, its shelf beside it at the
// cats' share of the screen, its animated body in the shop's cat of its side, its mouth and
// look-ahead, and the catcher of bonus coins in its basket. The group stands at the world's origin
// but while the shop slides the pair sideways.
GameplayCat BuildGameplayCat(Node& group, bool isLeft);

}  // namespace purrlo::gameplay
