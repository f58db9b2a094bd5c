#pragma once

#include <memory>

#include "engine/draw/draw_list.h"

namespace purrlo::engine {

class Renderer;

// Rasterises draw lists exactly as the game's window does, with no display.
class Offscreen {
 public:
  // Throws std::runtime_error when there is no OpenGL.
  explicit Offscreen(Vec2 size);
  ~Offscreen();

  Pixels Draw(const DrawList& list);

 private:
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace purrlo::engine
