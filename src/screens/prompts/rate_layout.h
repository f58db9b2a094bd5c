#pragma once

#include "engine/scene/node.h"
#include "screens/prompts/rate_popup.h"

namespace purrlo::screens {

// The rating question: a line under the title, five stars to tap, the chosen count, and "rate"
// beside "later".
RatePopup& BuildRatePopup(Node& popupManagerNode);

}  // namespace purrlo::screens
