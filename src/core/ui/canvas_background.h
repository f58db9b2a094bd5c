#pragma once

#include "engine/scene/component.h"

namespace purrlo::core {

// Marks the canvas drawn behind the world. There is one: a scene that brings another while the
// first is still there loses its own. Canvases stand on the screen itself, so it needs no camera.
class CanvasBackground : public Component {
 public:
  // Null while there is none.
  static CanvasBackground* Instance();

 private:
  void OnCreate() override;
};

}  // namespace purrlo::core
