#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// Puts a node of the world over a point of a rectangle on a canvas as the scene starts, moved by
// an offset in world units, so that what moves in the world keeps to the place that the layout
// gave it on this screen.
class PinToRect : public Component {
 public:
  PinToRect(Node& rect, Vec2 point, Vec2 offset = {0, 0})
      : rect_(rect), point_(point), offset_(offset) {}

 private:
  void OnStart() override;

  Ref<Node> rect_;
  Vec2 point_;
  Vec2 offset_;
};

}  // namespace purrlo::devtools
