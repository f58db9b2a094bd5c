/*
 * Edits one margin at a time by reading all four, changing one and writing them back, so the other
 * three keep their values. It also converts a target's position into a node's own space, by way of
 * the screen.
 */
#include "core/ui/rect_transform_extensions.h"

#include "engine/draw/camera.h"

namespace purrlo::core {

void RectTransformExtensions::SetLeft(AnchoredRect& rect, float left) {
  ChangeMargins(rect, [left](Insets& margins) { margins.left = left; });
}

void RectTransformExtensions::SetRight(AnchoredRect& rect, float right) {
  ChangeMargins(rect, [right](Insets& margins) { margins.right = right; });
}

void RectTransformExtensions::SetTop(AnchoredRect& rect, float top) {
  ChangeMargins(rect, [top](Insets& margins) { margins.top = top; });
}

void RectTransformExtensions::SetBottom(AnchoredRect& rect, float bottom) {
  ChangeMargins(rect, [bottom](Insets& margins) { margins.bottom = bottom; });
}

Vec2 RectTransformExtensions::GetPositionFromWorld(const Node& rect, const Node& target,
                                                   bool targetIsInWorld) {
  const Vec2 world = target.WorldPosition();
  const Vec2 screen = targetIsInWorld ? Camera::WorldToScreen() * world : world;
  // The inverse takes the node's own position, turn and scale out of the screen point. It needs a
  // transform that can be inverted, so neither axis may be scaled to 0.
  return rect.ToWorld().Inverse() * screen;
}

}  // namespace purrlo::core
