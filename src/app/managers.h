#pragma once

#include <vector>

#include "app/splash_scene.h"

namespace purrlo::app {

// The managers that the start-up needs before its first frame.
void BuildFirstManagers(Node& parent);
// The rest, in the order in which the start-up makes them, one a frame.
std::vector<SplashScene::Template> ManagerTemplates();

}  // namespace purrlo::app
