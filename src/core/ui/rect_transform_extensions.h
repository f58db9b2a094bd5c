#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/anchored_rect.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Small operations on a node's rectangle. Each edge is set alone, measured inwards from the
// rectangle's anchors.
class RectTransformExtensions {
 public:
  static void SetLeft(AnchoredRect& rect, float left);
  static void SetRight(AnchoredRect& rect, float right);
  static void SetTop(AnchoredRect& rect, float top);
  static void SetBottom(AnchoredRect& rect, float bottom);

  // Where `target` stands as seen from `rect`'s node, from its pivot. A target in the world is
  // seen through the camera; one on a canvas stands on the screen already.
  static Vec2 GetPositionFromWorld(const Node& rect, const Node& target, bool targetIsInWorld);

 private:
  template <typename Change>
  static void ChangeMargins(AnchoredRect& rect, Change change) {
    Insets margins = rect.Margins();
    change(margins);
    rect.SetMargins(margins);
  }
};

}  // namespace purrlo::core
