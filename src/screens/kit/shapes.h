#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::screens::kit {

// Fills the node with a shape such as "ui/panel" in a colour, and lays the shape's ink rim over
// it. Returns the face, whose colour can be changed.
Image& Outlined(Node& node, const std::string& shape, Color color);

}  // namespace purrlo::screens::kit
