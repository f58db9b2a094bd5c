#pragma once

#include "engine/draw/graphic.h"

namespace purrlo::engine {

// The side that a partly filled image grows from.
enum class FillFrom { Left, Right, Bottom, Top, ClockwiseFromTop };

// A sprite over its node's rectangle or, with no sprite, a plain colour. A sprite that was drawn
// with borders is nine-sliced.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite, Color color = kWhite);
  explicit Image(Color color) : Image(Sprite(), color) {}

  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  Sprite sprite;
  // As large as fits without stretching, in the middle of the rectangle.
  bool keepsAspect = false;
  // How much of it shows, from 0 to 1.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;

 private:
  void Paint(const Painter& painter) override;

  Box Area() const;
  Box FilledPart(const Box& area) const;
  void PaintSlices(const Painter& painter, const Box& area) const;
  void PaintSector(const Painter& painter, const Box& area) const;
};

}  // namespace purrlo::engine
