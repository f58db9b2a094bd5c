#pragma once

#include "engine/scene/node.h"
#include "screens/tower/reward_panel.h"

namespace purrlo::screens {

RewardPanel& BuildRewardPanel(Node& parent);

}  // namespace purrlo::screens
