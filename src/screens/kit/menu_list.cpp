#include "screens/kit/menu_list.h"

#include <cmath>

#include "engine/draw/canvas.h"
#include "engine/scene/node.h"

namespace purrlo::screens::kit {

void KeepToMenuWidth::OnCreate() {
  const Canvas* canvas = GetNode().GetAbove<Canvas>();
  if (canvas == nullptr) return;
  // Whole units: a canvas of 1440 may measure a hair less.
  const float width = std::round(canvas->GetNode().Rect().Size().x);
  if (width <= kListWidth) return;
  const float extra = std::floor((width - kListWidth) * 0.5f);
  stack_.options.padding.left += extra;
  stack_.options.padding.right += extra;
}

}  // namespace purrlo::screens::kit
