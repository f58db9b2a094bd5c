#pragma once

#include "engine/scene/node.h"
#include "notes/tunables/screen_percentage_position.h"

namespace purrlo::gameplay {

// The world height of the point `share` of the way up the screen, from 0 at its bottom to 1 at its
// top.
float WorldYAtScreenShare(float share);

// Stands its node in the world at a share of the screen's height, so that it keeps its place
// beside the cats on any screen shape. The sideways place and the depth stay as they are.
class DefaultScreenPositionPercentage : public Component, public notes::IScreenPercentagePosition {
 public:
  // World units above the share's height.
  explicit DefaultScreenPositionPercentage(float offset = 0) : offset(offset) {}

  void SetPosition(float catScreenPercentage) override;

  float offset;

 protected:
  // After each placing, for what has to follow the node.
  virtual void OnPositionUpdated() {}
};

}  // namespace purrlo::gameplay
