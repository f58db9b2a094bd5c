#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::screens {

// The picture that the game opens with. Returns its progress bar, which starts empty.
Image& BuildLoadingScreen(Node& root);

}  // namespace purrlo::screens
