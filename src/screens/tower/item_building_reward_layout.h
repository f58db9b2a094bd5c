#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "screens/tower/item_building_reward.h"

namespace purrlo::screens {

struct RewardCellLook {
  std::string name;
  // The square of the picture, in design pixels.
  float side = 0;
  // Faint in the middle of an empty place: what will fill it.
  std::string emptyIcon;
  // A cat's cell has its name under the picture.
  bool isNamed = false;
};

// A cell of the reward panel, for the row that a stack lays out.
ItemBuildingReward& BuildItemBuildingReward(Node& row, const RewardCellLook& look);

}  // namespace purrlo::screens
