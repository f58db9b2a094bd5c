#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace purrlo::driver {

// A label or a control that can be seen.
struct VisibleNode {
  std::string name;
  // A label's own, or that of the first label on a control.
  std::string text;
  // In pixels from the top left.
  Box rect;
  // A touch at its centre reaches it, or the control that it is written on.
  bool isTappable = false;
  // Its text is cut off or lacks a glyph.
  bool overflows = false;
};

// From the back to the front.
std::vector<VisibleNode> ListVisibleNodes();

}  // namespace purrlo::driver
