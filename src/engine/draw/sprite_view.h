#pragma once

#include "engine/draw/graphic.h"

namespace purrlo::engine {

// Shows a sprite at its own size, with its pivot on the node.
class SpriteView : public Graphic {
 public:
  explicit SpriteView(Sprite sprite = {}, Sorting sorting = {});

  Box WorldBounds() const;

  Sprite sprite;

 private:
  void Paint(const Painter& painter) override;
};

}  // namespace purrlo::engine
