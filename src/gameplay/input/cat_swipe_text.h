#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "gameplay/input/cat_swipe_control.h"

namespace purrlo::gameplay {

// A developer's label that says whether its half of the screen is pressed.
class CatSwipeText : public Component {
 public:
  CatSwipeText(SwipeType type, Label& text) : _type(type), _text(text) {}

 private:
  void OnActivate() override;
  void Show(SwipeType side, bool isPressed);

  SwipeType _type;
  Ref<Label> _text;
};

}  // namespace purrlo::gameplay
