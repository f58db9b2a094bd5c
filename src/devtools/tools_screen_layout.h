#pragma once

#include "devtools/developer_screen.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// The developer's tools beside the tuning: the daily reward's and the player's resets, the banner
// and the language, the stutter and the downloaded songs. It is made hidden.
DeveloperScreen& BuildToolsScreen(Node& root);

}  // namespace purrlo::devtools
