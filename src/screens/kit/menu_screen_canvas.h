#pragma once

#include <string>

#include "engine/draw/canvas.h"

namespace purrlo::screens::kit {

// The screens that the home menu opens (songs, settings, shop ...) draw over the home canvas, and
// under the tutorial's overlay and the pop-ups.
constexpr Sorting kMenuScreenSorting{Canvas::kOverlayLayer + 10};

// A canvas of its own for one menu screen.
inline Node& AddMenuScreenCanvas(Node& root, std::string name) {
  return AddCanvas(root, std::move(name), kMenuScreenSorting);
}

}  // namespace purrlo::screens::kit
