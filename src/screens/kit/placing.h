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

// A band across `parent` but for the margins at its sides, `height` high, `fromEdge` below the top
// edge, or above the bottom edge when `edge` is anchor::kBottom.
Node& AddBand(Node& parent, std::string name, Vec2 edge, float fromEdge, float height,
              float left = 0, float right = 0);

// A child of its own height in a column that a stack lays out.
Node& AddRow(Node& column, std::string name, float height);

}  // namespace purrlo::screens::kit
