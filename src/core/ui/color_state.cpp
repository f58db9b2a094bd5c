/*
 * Writes the chosen colour into the graphic, or does nothing without one.
 */
#include "core/ui/color_state.h"

namespace purrlo::core {

void ColorState::SetColor(bool isActive) {
  if (Graphic* painted = graphic.Get()) painted->color = GetColor(isActive);
}

}  // namespace purrlo::core
