#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/draw/painter.h"
#include "engine/draw/sorting.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

// Takes design pixels around a node to the screen, whether it stands in the world or on a canvas.
Affine DesignToScreen(const Node& node);

// An upright rectangle that graphics can be told to keep inside or outside of: that of its
// sprite or, without one, that of its node. The mask itself is not drawn.
class SpriteMask : public Component {
 public:
  explicit SpriteMask(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  // Empty while the mask is inactive.
  Box OnScreen() const;

  Sprite sprite;
};

enum class MaskSide { Inside, Outside };

// Something that is drawn, in the world or on a canvas. A node has at most one.
class Graphic : public Component {
 public:
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  void ShowOnly(MaskSide side, SpriteMask& mask);
  void ClearMask() { mask_ = {}; }
  bool IsMasked() const { return static_cast<bool>(mask_); }

  // `painter` comes placed at the node, with the opacity and the clip of what is above it.
  void Draw(Painter painter);

  Color color;
  // In the world only. On a canvas, the order of the tree decides.
  Sorting sorting;

 private:
  virtual void Paint(const Painter& painter) = 0;

  Ref<SpriteMask> mask_;
  MaskSide maskSide_ = MaskSide::Inside;
};

}  // namespace purrlo::engine
