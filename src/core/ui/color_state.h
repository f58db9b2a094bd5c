#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/draw/graphic.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Paints a graphic in one of two colours, as a tab, a list row or a badge is on or off.
class ColorState : public Component {
 public:
  ColorState(Graphic* graphic, Color colorActive, Color colorInActive)
      : graphic(graphic), colorActive(colorActive), colorInActive(colorInActive) {}

  void SetColor(bool isActive);
  Color GetColor(bool isActive) const { return isActive ? colorActive : colorInActive; }

  Ref<Graphic> graphic;
  Color colorActive;
  Color colorInActive;
};

}  // namespace purrlo::core
