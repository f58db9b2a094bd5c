#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "screens/home/canvas_menu_gameplay.h"

namespace purrlo::screens {

// The developers' read-outs, which a higher floor makes: each fills the small place that the
// canvas gives it in a bottom corner, clear of the play and of the menu, and the canvas shows and
// hides the place.
struct DeveloperReadouts {
  std::function<void(Node& place)> stats;
  std::function<void(Node& place)> songTime;
};

// The main canvas of "Main" over the room: the home menu, the coins, the song's name, the start
// hint, the HUD and the lives, and the screens that open over them, from back to front: result,
// next song, revive, pause. `screens` are the menu's screens that other features bring.
CanvasMenuGameplay& BuildHomeCanvas(Node& root, CanvasMenuGameplay::MenuScreens screens = {},
                                    const DeveloperReadouts& readouts = {});

}  // namespace purrlo::screens
