#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace purrlo::engine {

// An upright box that moves with its node. Its way from one frame to the next counts too, so that
// nothing is too fast to be met.
class BoxShape : public Component {
 public:
  explicit BoxShape(Vec2 size = {1, 1}, Vec2 offset = {0, 0}) : size(size), offset(offset) {}

  Box WorldBounds() const;
  // Call it after a jump, which is not a way that anything was met on. Becoming active does too.
  void ForgetMotion() { previousCenter_.reset(); }

  Vec2 size;
  Vec2 offset;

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
// part, or as soon as either becomes inactive. OnStay is raised in each frame between.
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
};

}  // namespace purrlo::engine
