#pragma once

#include "devtools/animation_testing.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// The template of the scene "Animation Testing": on the wall of the menu screens, the cat over a
// paper sheet of its controls, the long-note tools at the left of the cat and the spawner at its
// right.
AnimationTesting& BuildAnimationTestingScene(Node& root);

}  // namespace purrlo::devtools
