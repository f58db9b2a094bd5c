#pragma once

#include "devtools/spawning.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// The food that the spawner makes: one of three foods' pieces, lying on its back as it is built.
Collectibles& BuildDonut(Node& parent);
Collectibles& BuildFruit(Node& parent);
Collectibles& BuildSushi(Node& parent);

// The spawner over the middle of `lane`, a rectangle of a canvas, with a basket far behind it
// that the food flies into.
Spawning& BuildSpawnerLane(Node& world, Node& lane);

}  // namespace purrlo::devtools
