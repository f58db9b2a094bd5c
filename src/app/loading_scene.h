#pragma once

#include "engine/scene/node.h"

namespace purrlo::app {

// The first scene: the loading screen, whose bar fills, and which the back key leaves by quitting.
void BuildLoadingScene(Node& root);

}  // namespace purrlo::app
