/*
 * Places graphics and masks on the screen, and narrows the painter by the mask before a graphic
 * paints itself.
 */
#include "engine/draw/graphic.h"

#include "engine/draw/camera.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

Affine DesignToScreen(const Node& node) {
  if (node.HasRect()) return node.ToWorld();
  // Applied from right to left: design pixels to units, the node's place in the world, then the
  // camera.
  return Camera::WorldToScreen() * node.ToWorld() * kDesignToUnits;
}

Box SpriteMask::OnScreen() const {
  if (!IsActive()) return {};
  if (!sprite && GetNode().HasRect()) return GetNode().Rect().OnScreen();
  return DesignToScreen(GetNode()) * sprite.Bounds();
}

void Graphic::ShowOnly(MaskSide side, SpriteMask& mask) {
  mask_ = mask;
  maskSide_ = side;
}

// The painter is a copy, so the mask's clip or hole does not reach other graphics.
void Graphic::Draw(Painter painter) {
  if (color.a <= 0) return;
  if (mask_ && maskSide_ == MaskSide::Inside) {
    painter.clip = painter.clip.Intersection(mask_->OnScreen());
  } else if (mask_) {
    painter.hole = mask_->OnScreen();
  }
  Paint(painter);
}

}  // namespace purrlo::engine
