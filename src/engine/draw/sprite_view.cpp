/*
 * Paints a sprite's patch in the graphic's colour, and works out the box that it covers.
 */
#include "engine/draw/sprite_view.h"

#include "engine/scene/node.h"

namespace purrlo::engine {

SpriteView::SpriteView(Sprite sprite, Sorting sorting) : sprite(std::move(sprite)) {
  this->sorting = sorting;
}

Box SpriteView::WorldBounds() const {
  const Node& node = GetNode();
  // Only nodes without a rect need design pixels scaled to units.
  return (node.HasRect() ? node.ToWorld() : node.ToWorld() * kDesignToUnits) * sprite.Bounds();
}

void SpriteView::Paint(const Painter& painter) {
  if (sprite) painter.Tinted(color).Paint(sprite.GetPatch());
}

}  // namespace purrlo::engine
