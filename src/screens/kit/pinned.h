#pragma once

#include <string>

#include "engine/scene/node.h"

namespace purrlo::screens::kit {

// A child as large as the sprite, placed so that the sprite's pivot falls on the middle of
// `parent`: for a shape that joins another at a point, or a paw that points with its fingertip.
// It draws nothing until it is given the sprite.
Node& AddPinned(Node& parent, std::string name, const std::string& sprite);

}  // namespace purrlo::screens::kit
