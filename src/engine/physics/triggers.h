#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

// An upright box that moves with its node. Its way from one frame to the next counts too, so that
// nothing is too fast to be met. That way is checked at the start of the next frame: so move things
// in OnLateFrame, and decide in OnFrame that one has gone too far, by when it has been checked.
class BoxShape : public Component {
 public:
  explicit BoxShape(Vec2 size = {1, 1}, Vec2 offset = {0, 0}) : size(size), offset(offset) {}

  Box WorldBounds() const;

  Vec2 size;
  Vec2 offset;

 protected:
  void ForgetMotion() { previousCenter_.reset(); }

 private:
  friend class Triggers;

  void Measure();

  Box bounds_;
  Vec2 travel_{0};
  std::optional<Vec2> previousCenter_;
};

// Something that triggers notice.
class BoxCollider : public BoxShape {
 public:
  using BoxShape::BoxShape;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

// Notices colliders. Every contact begins with one OnEnter and ends with one OnExit: when the two
// part, or as soon as either becomes inactive. OnStay is raised in each frame between. To hear
// the exits that its own node's deactivation brings, Listen instead of following.
class BoxTrigger : public BoxShape {
 public:
  using BoxShape::BoxShape;

  Event<Node&> OnEnter;
  Event<Node&> OnStay;
  Event<Node&> OnExit;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

// Finds the contacts, once a frame.
class Triggers {
 public:
  static void Check();
  // Call it after a node has jumped, which is no way to meet anything on. Becoming active does too.
  static void ForgetMotionBelow(const Node& node);
};

}  // namespace purrlo::engine
