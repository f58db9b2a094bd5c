#include "core/ui/color_state.h"

namespace purrlo::core {

void ColorState::SetColor(bool isActive) {
  if (Graphic* painted = graphic.Get()) painted->color = GetColor(isActive);
}

void ColorStateObjects::SetColor(bool isActive) {
  for (const Ref<Graphic>& object : objects) {
    if (Graphic* painted = object.Get()) painted->color = GetColor(isActive);
  }
}

}  // namespace purrlo::core
