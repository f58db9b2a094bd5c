#pragma once

#include "engine/scene/node.h"
#include "screens/prompts/feeback_popup.h"

namespace purrlo::screens {

// What could be better: a line under the title, a box to write in, and "send" beside "close".
FeebackPopup& BuildFeebackPopup(Node& popupManagerNode);

}  // namespace purrlo::screens
