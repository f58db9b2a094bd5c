#pragma once

#include "engine/scene/node.h"
#include "screens/daily_reward/daily_reward_popup.h"

namespace purrlo::screens {

// The daily reward's window, closed, among the shared pop-ups.
DailyRewardPopup& BuildDailyRewardPopup(Node& popupManagerNode);

}  // namespace purrlo::screens
