#pragma once

#include "devtools/spawning.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// The spawner over the middle of `lane`, a rectangle of a canvas, with a basket far behind it
// that the food flies into.
Spawning& BuildSpawnerLane(Node& world, Node& lane);

}  // namespace purrlo::devtools
