#pragma once

#include "devtools/depth_box.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// A thing of the spawner's that flies away from the viewer, straight along the depth, until it
// meets another box of depth, and is gone.
class Collectibles : public Component {
 public:
  // World units a second along z: away from the viewer, whatever it was given.
  static constexpr float kSpeed = -3;

  explicit Collectibles(DepthBox& objectTransform) : objectTransform(objectTransform) {}

  DepthBox& Place() const { return objectTransform; }

 private:
  void OnStart() override { speed = kSpeed; }
  void OnFrame() override;

  // Where the thing stands in depth, and what it meets with.
  DepthBox& objectTransform;
  float speed = 0;
};

}  // namespace purrlo::devtools
