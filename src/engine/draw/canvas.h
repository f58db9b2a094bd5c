#pragma once

#include <string>

#include "engine/draw/sorting.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

// The root of an interface. It covers the screen and measures in design pixels: at least
// 1080x1920 of them, and more along whichever side of the screen is longer than that.
class Canvas : public Component {
 public:
  // Above any layer of the world.
  static constexpr int kOverlayLayer = 1000;

  explicit Canvas(Sorting sorting) : sorting(sorting) {}

  Sorting sorting;
};

// `parent` must stand at the world's origin, unscaled.
Node& AddCanvas(Node& parent, std::string name, Sorting sorting = {Canvas::kOverlayLayer});

// A child of the canvas that fills the part of it that no notch hides.
Node& AddSafeArea(Node& canvas);

// Fades all that is on its node and below it, and can let touches pass through it.
class Group : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  bool takesTouches = true;

 private:
  float alpha_ = 1;
};

// What is below its node is neither seen nor touched outside the node's rectangle.
class Clip : public Component {};

}  // namespace purrlo::engine
