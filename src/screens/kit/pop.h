#pragma once

#include "engine/motion/tweening.h"
#include "engine/scene/node.h"

namespace purrlo::screens::kit {

// What has just been had springs to its size from `from`, a little past it and back, in real time
// so that it pops under a paused game too.
inline Tween& PopIn(Node& node, Vec2 from, Vec2 to, float seconds) {
  node.SetScale(from);
  return tween::Scale(node, to, seconds).Easing(Ease::OutBack).RealTime();
}

}  // namespace purrlo::screens::kit
