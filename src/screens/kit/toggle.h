#pragma once

#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

namespace purrlo::screens::kit {

// A paper box that shows a teal check while it is on, and chirps when it is switched on.
Toggle& AddToggle(Node& parent, std::string name, bool isOn);

}  // namespace purrlo::screens::kit
