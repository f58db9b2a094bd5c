#pragma once

#include "engine/scene/node.h"

namespace purrlo::screens {

// The friendly notice near the top of the screen that an advertisement is on its way. It starts
// inactive: the pop-up manager shows it and hides it. `popupManagerNode` lies on a canvas.
Node& BuildIncomingAdsNotice(Node& popupManagerNode);

}  // namespace purrlo::screens
