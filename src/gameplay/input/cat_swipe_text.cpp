#include "gameplay/input/cat_swipe_text.h"

namespace purrlo::gameplay {
namespace {

constexpr Color kPressed{0, 1, 0, 1};
constexpr Color kReleased{1, 0, 0, 1};

}  // namespace

void CatSwipeText::OnActivate() {
  using Panel = CatSwipeControl;
  Follow(Panel::OnPointerLeftDown, [this] { Show(SwipeType::LEFT, true); });
  Follow(Panel::OnPointerLeftUp, [this] { Show(SwipeType::LEFT, false); });
  Follow(Panel::OnPointerRightDown, [this] { Show(SwipeType::RIGHT, true); });
  Follow(Panel::OnPointerRightUp, [this] { Show(SwipeType::RIGHT, false); });
}

void CatSwipeText::Show(SwipeType side, bool isPressed) {
  if (side != _type) return;
  _text->SetText(isPressed ? "True" : "False");
  _text->color = isPressed ? kPressed : kReleased;
}

}  // namespace purrlo::gameplay
