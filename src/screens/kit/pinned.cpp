/*
 * Places a child by a sprite's bounds, which are measured from the pivot: a centre of {10, 0}
 * moves the child 10 right, and the pivot stays on the parent's middle.
 */
#include "screens/kit/pinned.h"

#include "engine/draw/sprite.h"

namespace purrlo::screens::kit {

Node& AddPinned(Node& parent, std::string name, const std::string& sprite) {
  const Box bounds = Sprite(sprite).Bounds();
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Place(anchor::kCenter, bounds.Center(), bounds.Size());
  return node;
}

}  // namespace purrlo::screens::kit
