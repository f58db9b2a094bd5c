#pragma once

#include "engine/scene/node.h"
#include "screens/daily_reward/button_collect_special_reward.h"
#include "screens/daily_reward/reward_ui.h"
#include "screens/daily_reward/special_reward_ui.h"

namespace purrlo::screens {

// Design pixels.
constexpr float kDayCardHeight = 270;
constexpr float kSpecialCardHeight = 330;
constexpr float kDayCardSpacing = 16;

// One coin day in the row of four, named "Day1" to "Day4" after its slot and a tap to claim.
RewardUI& BuildRewardUI(Node& row, int slot);

// The fifth day across the window, "Day5", whose reward the button collects.
SpecialRewardUI& BuildSpecialRewardUI(Node& body, ButtonCollectSpecialReward& button);

}  // namespace purrlo::screens
