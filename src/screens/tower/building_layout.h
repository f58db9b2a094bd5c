#pragma once

#include "engine/scene/node.h"
#include "screens/tower/building_screen.h"

namespace purrlo::screens {

// The building scene: the sky, the tower in its scroll view under the title bar, and the three
// bottom panels.
BuildingScreen& BuildBuildingScreen(Node& root);

}  // namespace purrlo::screens
