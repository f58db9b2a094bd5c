#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::screens::kit {

// Fills the node with a shape such as "ui/panel" in a colour, and lays the shape's ink rim over
// it. Returns the face, whose colour can be changed.
Image& Outlined(Node& node, const std::string& shape, Color color);

// A rounded card over the whole of `parent`: a rim of one colour around a face of another, as the
// shop's cells and the tower's panels draw theirs. Returns the card.
Node& AddCard(Node& parent, std::string name, Color rim, Color face, float rimWidth = 8);

}  // namespace purrlo::screens::kit
