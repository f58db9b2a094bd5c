#pragma once

#include "engine/scene/node.h"
#include "screens/themes/theme_screen.h"

namespace purrlo::screens {

// The theme screen on a canvas of its own: the back button and the coins at the top, the room and
// the cats showing through above a sheet headed by the cover of the room in view, and the rooms'
// cells on the sheet.
ThemeScreen& BuildThemeScreen(Node& root);

}  // namespace purrlo::screens
