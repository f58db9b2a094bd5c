#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/toggle.h"
#include "screens/kit/look.h"

namespace purrlo::screens::kit {

constexpr Vec2 kSwitchSize{196, kSmallestControl};

// An on-off switch: a pill whose knob slides to the right and whose track turns teal while it is
// on. It chirps when it is switched on.
Toggle& AddSwitch(Node& parent, std::string name, bool isOn);

}  // namespace purrlo::screens::kit
