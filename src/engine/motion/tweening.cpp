/*
 * Builds each tween from a getter and a setter that it hands to To, which reads the start when the
 * delay is over and then writes a mix of start and goal. The lambdas hold nodes and rectangles by
 * reference. What keeps those references from being used too late is the node passed as the
 * target, since a tween whose target has died no longer runs.
 */
#include "engine/motion/tweening.h"

#include "engine/scene/node.h"

namespace purrlo::engine::tween {
namespace {

// A value of `object` that is read and written by two of its members. It lives as long as `node`.
template <typename Object, typename Result>
Tween& Member(Node& node, Object& object, Vec2 (Object::*get)() const, Result (Object::*set)(Vec2),
              Vec2 to, float seconds) {
  return To(
      node, to, seconds, [&object, get] { return (object.*get)(); },
      [&object, set](Vec2 value) { (object.*set)(value); });
}

Tween& MoveAlong(int axis, Node& node, float to, float seconds) {
  // Reads the position afresh at each step and replaces one coordinate, so MoveX and MoveY can run
  // on one node together without undoing each other.
  const auto set = [&node, axis](float value) {
    Vec2 position = node.Position();
    position[axis] = value;
    node.SetPosition(position);
  };
  return To(
      node, to, seconds, [&node, axis] { return node.Position()[axis]; }, set);
}

}  // namespace

Tween& After(Lifetime owner, float seconds, std::function<void()> call) {
  // With no Begin there is no Step either, so the tween only waits and then completes.
  return Tweens::Start(owner, seconds, nullptr).OnComplete(std::move(call));
}

Tween& Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> show) {
  // The getter returns a constant, so this tween starts from `from` whatever has been shown
  // before.
  return To(
      owner, to, seconds, [from] { return from; }, std::move(show));
}

Tween& Move(Node& node, Vec2 to, float seconds) {
  return Member(node, node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween& MoveX(Node& node, float to, float seconds) {
  return MoveAlong(0, node, to, seconds);
}

Tween& MoveY(Node& node, float to, float seconds) {
  return MoveAlong(1, node, to, seconds);
}

Tween& MoveInWorld(Node& node, Vec2 to, float seconds) {
  return Member(node, node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween& Scale(Node& node, Vec2 to, float seconds) {
  return Member<Node, void>(node, node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween& Scale(Node& node, float to, float seconds) {
  return Scale(node, Vec2(to), seconds);
}

Tween& Rotate(Node& node, float toDegrees, float seconds) {
  return To(
      node, toDegrees, seconds,
      [&node, toDegrees] { return toDegrees - std::remainder(toDegrees - node.Rotation(), 360.f); },
      [&node](float degrees) { node.SetRotation(degrees); });
}

Tween& Offset(Node& node, Vec2 to, float seconds) {
  return Member(node, node.Rect(), &AnchoredRect::Offset, &AnchoredRect::SetOffset, to, seconds);
}

Tween& Resize(Node& node, Vec2 to, float seconds) {
  return Member(node, node.Rect(), &AnchoredRect::Size, &AnchoredRect::SetSize, to, seconds);
}

}  // namespace purrlo::engine::tween
