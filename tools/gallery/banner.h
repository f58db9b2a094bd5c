#pragma once

#include "engine/scene/node.h"

namespace purrlo::gallery {

// A notch of `notch` screen pixels at the top of the screen, or none; and below a notch, the game's
// own banner where an advertisement's would show. For the pages of a screen that keeps clear of
// both.
void PlaceNotchAndBanner(Node& root, float notch);

}  // namespace purrlo::gallery
