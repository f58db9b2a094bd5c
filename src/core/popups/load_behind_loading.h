#pragma once

#include <functional>

#include "core/game_system.h"

namespace purrlo::core {

// Shows the loading pop-up with the picture for `picture` and a tip, loads `scene` behind it, and
// hides it once the scene is in. `onLoaded` runs then, as the pop-up begins to go. False, and
// nothing is loaded, when the pop-up cannot show.
bool LoadSceneBehindLoading(SceneName scene, SceneName picture,
                            std::function<void()> onLoaded = {});

}  // namespace purrlo::core
