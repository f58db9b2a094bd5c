/*
 * Draws a list through a hidden renderer and reads the picture back without ever presenting it.
 */
#include "engine/platform/offscreen.h"

#include "engine/platform/renderer.h"

namespace purrlo::engine {

Offscreen::Offscreen(Vec2 size) : renderer_(Renderer::Offscreen(size)) {}

Offscreen::~Offscreen() = default;

Pixels Offscreen::Draw(const DrawList& list) {
  renderer_->Draw(list);
  return renderer_->ReadBack();
}

}  // namespace purrlo::engine
