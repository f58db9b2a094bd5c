/*
 * Supplies the slide's two ends and its tween to the base class, which decides when to use them.
 */
#include "core/ui/animated_ui_position.h"

#include "engine/motion/tweening.h"

namespace purrlo::core {

// Read from the marker at each call, so a marker that has moved gives its new place.
std::optional<Vec2> AnimatedUIPosition::Place(bool isShown) const {
  const Node* marker = (isShown ? appearPosition : disappearPosition).Get();
  if (marker == nullptr) return std::nullopt;
  return marker->WorldPosition();
}

Tween& AnimatedUIPosition::MoveTo(Vec2 place, float seconds) {
  return tween::MoveInWorld(GetNode(), place, seconds);
}

}  // namespace purrlo::core
