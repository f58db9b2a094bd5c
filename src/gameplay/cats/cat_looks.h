#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace purrlo::gameplay {

// The animations that play each of a cat's roles. Every rig of the two families has them all.
struct CatAnimationNames {
  std::string idleStart;
  // One-shot actions between songs, drawn at random.
  std::vector<std::string> idleActions;
  std::string idlePlaying;
  std::string eatShot;
  std::string eatLongBegin;
  std::string eatLongLoop;
  std::string eatLongEnd;
  std::string missedObject;
  std::string lose;
  std::string victory;
  std::string loading;
  // On track 1, under whatever the body does.
  std::string tail;
  std::string listening;
};

// How every cat is drawn and moved: the roles of its animations, the rigs of the two families and
// of the cats that nap after a song, and where food meets the mouth. Read from the packaged list of
// cats and from the shop's catalogue, which names the families' rigs.
struct CatLooks {
  CatAnimationNames animations;
  std::string group1Rig;
  std::string group2Rig;
  std::string relaxRig;
  std::string idleToRelax;
  std::string relax;
  std::string entrance;
  std::string ending;
  std::string endingIdle;
  // World units from the feet, y up.
  Vec2 mouthPoint{0};

  // Read once for the run. Throws AssetError when a list is missing or malformed.
  static const CatLooks& Packaged();
};

}  // namespace purrlo::gameplay
