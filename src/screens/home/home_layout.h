#pragma once

#include "engine/scene/node.h"
#include "screens/home/canvas_menu_gameplay.h"

namespace purrlo::screens {

// The main canvas of "Main" over the room: the home menu, the coins, the song's name, the start
// hint, the HUD and the lives, and the screens that open over them, from back to front: result,
// next song, revive, pause. `screens` are the menu's screens that other features bring.
CanvasMenuGameplay& BuildHomeCanvas(Node& root, CanvasMenuGameplay::MenuScreens screens = {});

}  // namespace purrlo::screens
