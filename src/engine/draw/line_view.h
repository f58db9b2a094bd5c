#pragma once

#include "engine/draw/graphic.h"

namespace purrlo::engine {

// A straight band between two points of its node's space, along which a sprite is repeated. The
// sprite's own x axis runs from the first point to the second.
class LineView : public Graphic {
 public:
  // As wide as the sprite is high.
  explicit LineView(Sprite sprite) : sprite(std::move(sprite)), width(this->sprite.WorldSize().y) {}

  Sprite sprite;
  // In world units.
  Vec2 from{0};
  Vec2 to{0};
  float width;
  // How often the sprite fits along the whole line, and how far into it the line begins.
  float repeats = 1;
  float scroll = 0;

 private:
  void Paint(const Painter& painter) override;
};

}  // namespace purrlo::engine
