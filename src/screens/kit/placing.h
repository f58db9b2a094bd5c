#pragma once

#include <string>

#include "engine/scene/node.h"

namespace purrlo::screens::kit {

// A child with its own point `anchor` at the same point of `parent`, moved by `offset`.
inline Node& AddAt(Node& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Place(anchor, offset, size);
  return node;
}

// A child of its own height in a column that a stack lays out.
Node& AddRow(Node& column, std::string name, float height);

}  // namespace purrlo::screens::kit
