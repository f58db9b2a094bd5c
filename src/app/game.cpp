#include "app/game.h"

#include "engine/scene/scenes.h"
#include "screens/loading/loading_layout.h"

namespace purrlo::app {

void LaunchGame() {
  Scenes::Register({.name = "Loading", .build = screens::BuildLoadingScreen});
  Scenes::Load("Loading");
}

}  // namespace purrlo::app
