#pragma once

#include "engine/scene/node.h"
#include "screens/settings/settings_screen.h"

namespace purrlo::screens {

// The settings screen on a canvas of its own over the home canvas, under the scene's root. It is
// made shown, so that its rows are made with the scene; the scene's start hides it.
SettingsScreen& BuildSettingsScreen(Node& root);

}  // namespace purrlo::screens
