#pragma once

#include "engine/scene/node.h"
#include "screens/pause/pause_screen.h"

namespace purrlo::screens {

// The pause window over the whole canvas: its title, and Home and Resume side by side.
PauseScreen& BuildPauseScreen(Node& canvas);

}  // namespace purrlo::screens
