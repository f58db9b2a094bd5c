#pragma once

#include "core/ui/animated_placement.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Slides its node between the places of two marker nodes, wherever in the scene they are. With a
// marker missing it neither moves nor switches the node on.
class AnimatedUIPosition : public AnimatedPlacement {
 public:
  AnimatedUIPosition(Node* appearPosition, Node* disappearPosition)
      : appearPosition(appearPosition), disappearPosition(disappearPosition) {}

  Ref<Node> appearPosition;
  Ref<Node> disappearPosition;

 private:
  std::optional<Vec2> Place(bool isShown) const override;
  void PutAt(Vec2 place) override { GetNode().SetWorldPosition(place); }
  Tween& MoveTo(Vec2 place, float seconds) override;
};

}  // namespace purrlo::core
