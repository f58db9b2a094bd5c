/*
 * Slides by tweening the node's offset, and returns the tween for the caller to complete.
 */
#include "core/ui/animated_anchor_position.h"

#include "engine/motion/tweening.h"

namespace purrlo::core {

Tween& AnimatedAnchorPosition::MoveTo(Vec2 place, float seconds) {
  return tween::Offset(GetNode(), place, seconds);
}

}  // namespace purrlo::core
