#pragma once

#include <optional>
#include <span>

#include "engine/base/color.h"
#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"

namespace purrlo::engine {

// What a graphic paints with: it takes design pixels around the graphic's node, and adds to the
// draw list what is left after clipping. Cutting the geometry itself, rather than setting a state
// of the device, is what lets clipped and masked things share a batch with all the others.
struct Painter {
  DrawList* list = nullptr;
  Affine toScreen;
  Color tint;
  // Adds its light to what is behind, instead of covering it.
  bool glows = false;
  // On the screen: nothing shows outside the first, or inside the second.
  Box clip;
  std::optional<Box> hole;

  Painter Within(const Affine& transform) const;
  Painter Tinted(Color color) const;

  void Paint(const Patch& patch) const;
  // Only the triangle of the patch that lies between these points.
  void Paint(const Patch& patch, Vec2 a, Vec2 b, Vec2 c) const;

 private:
  void PaintConvex(const Texture* texture, std::span<const Corner> corners) const;
};

}  // namespace purrlo::engine
