#include "app/game.h"

#include "app/loading_scene.h"
#include "engine/scene/scenes.h"

namespace purrlo::app {

void LaunchGame() {
  Scenes::Register({.name = "Loading", .build = BuildLoadingScene});
  Scenes::Register({.name = "Main", .build = BuildMainScene});
  Scenes::Load("Loading");
}

}  // namespace purrlo::app
