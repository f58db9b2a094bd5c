#pragma once

#include "engine/scene/node.h"
#include "meta/tower/tower_data.h"
#include "screens/tower/reward_panel.h"

namespace purrlo::screens {

// With cells enough for the fullest floor of the tower.
RewardPanel& BuildRewardPanel(Node& parent, const meta::TowerData& tower);

}  // namespace purrlo::screens
