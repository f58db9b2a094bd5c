#pragma once

#include "engine/scene/node.h"

namespace purrlo::app {

// The first scene: the splash picture, whose start-up takes the game to "Main".
void BuildLoadingScene(Node& root);
// For now the room with the two cats, waiting for their songs.
void BuildMainScene(Node& root);

}  // namespace purrlo::app
