#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

// Looks straight at the world, with its node at the middle of the screen. With no camera the
// origin is there, and the design screen just fits.
class Camera : public Component {
 public:
  Camera();

  // The one that became active last, if it still is.
  static Camera* Main();
  static Affine WorldToScreen();
  static Affine ScreenToWorld() { return WorldToScreen().Inverse(); }

  // World units from the middle of the screen to its top.
  float halfHeight;
  Color background = kBlack;

 private:
  void OnActivate() override;
};

}  // namespace purrlo::engine
