#pragma once

#include "engine/scene/node.h"

namespace purrlo::core {

// Turns its node steadily, as a glow behind a reward does.
class AutoRotate : public Component {
 public:
  explicit AutoRotate(float rotateVector) : rotateVector(rotateVector) {}

  // Degrees per second of game time, anticlockwise. A flat scene turns about one axis alone, so
  // the node's own axes and the world's give the same turn.
  float rotateVector;

 private:
  void OnFrame() override;
};

}  // namespace purrlo::core
