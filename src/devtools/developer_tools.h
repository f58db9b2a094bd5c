#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "screens/settings/settings_layout.h"

namespace purrlo::devtools {

// The developer's screens of the main scene, made hidden under `root`, and the buttons by which
// the settings screen opens them in admin mode.
std::vector<screens::DeveloperTool> BuildDeveloperTools(Node& root);

}  // namespace purrlo::devtools
