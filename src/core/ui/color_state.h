#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/draw/graphic.h"
#include "engine/scene/component.h"

namespace purrlo::core {

// Paints a graphic in one of two colours, as a tab, a list row or a badge is on or off.
class ColorState : public Component {
 public:
  ColorState(Graphic* graphic, Color colorActive, Color colorInActive)
      : graphic(graphic), colorActive(colorActive), colorInActive(colorInActive) {}

  virtual void SetColor(bool isActive);
  Color GetColor(bool isActive) const { return isActive ? colorActive : colorInActive; }

  Ref<Graphic> graphic;
  Color colorActive;
  Color colorInActive;
};

// The same for a few graphics at once, in place of the one of the base.
class ColorStateObjects : public ColorState {
 public:
  ColorStateObjects(std::vector<Ref<Graphic>> objects, Color colorActive, Color colorInActive)
      : ColorState(nullptr, colorActive, colorInActive), objects(std::move(objects)) {}

  void SetColor(bool isActive) override;

  std::vector<Ref<Graphic>> objects;
};

}  // namespace purrlo::core
