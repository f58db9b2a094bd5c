#pragma once

#include "engine/scene/node.h"
#include "screens/revive/revive_screen.h"

namespace purrlo::screens {

// The revive offer over the whole canvas: a paper dialog with the player's two cats, their words,
// the countdown ring between them, and Skip and Revive below.
ReviveScreen& BuildReviveScreen(Node& canvas);

}  // namespace purrlo::screens
