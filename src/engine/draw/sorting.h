#pragma once

#include <compare>

namespace purrlo::engine {

// What is drawn above what, among the world's graphics and the canvases: the higher layer, then
// the higher order, then whichever comes later in the tree.
struct Sorting {
  int layer = 0;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

}  // namespace purrlo::engine
