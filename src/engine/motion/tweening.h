#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/motion/tween.h"

namespace purrlo::engine {
class Node;
}

// The tweens there are. Unless told otherwise each runs in game time and eases out, from whatever
// value it finds when its delay is over.
namespace purrlo::engine::tween {

// Any value that can be read and written: a float or a Vec2.
template <typename Value, typename Get, typename Set>
Tween& To(Lifetime target, Value to, float seconds, Get get, Set set) {
  return Tweens::Start(target, seconds, [=] {
    return [=, from = Value(get())](float share) { set(glm::mix(from, to, share)); };
  });
}

// A delayed call.
Tween& After(Lifetime owner, float seconds, std::function<void()> call);
Tween& Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> show);

Tween& Move(Node& node, Vec2 to, float seconds);
Tween& MoveX(Node& node, float to, float seconds);
Tween& MoveY(Node& node, float to, float seconds);
Tween& MoveInWorld(Node& node, Vec2 to, float seconds);
Tween& Scale(Node& node, Vec2 to, float seconds);
Tween& Scale(Node& node, float to, float seconds);
// By the shorter way round.
Tween& Rotate(Node& node, float toDegrees, float seconds);

// Of the node's rectangle.
Tween& Offset(Node& node, Vec2 to, float seconds);
Tween& Resize(Node& node, Vec2 to, float seconds);

// A graphic or a group.
template <typename Target>
Tween& Fade(Target& target, float to, float seconds) {
  return To(
      target, to, seconds, [&target] { return target.Alpha(); },
      [&target](float alpha) { target.SetAlpha(alpha); });
}

}  // namespace purrlo::engine::tween
