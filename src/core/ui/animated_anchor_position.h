#pragma once

#include "core/ui/animated_placement.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Slides its node's rectangle between two anchored positions, as offsets from its anchors.
class AnimatedAnchorPosition : public AnimatedPlacement {
 public:
  AnimatedAnchorPosition(Vec2 appearPosition, Vec2 disappearPosition)
      : appearPosition(appearPosition), disappearPosition(disappearPosition) {}

  Vec2 appearPosition;
  Vec2 disappearPosition;

 private:
  std::optional<Vec2> Place(bool isShown) const override {
    return isShown ? appearPosition : disappearPosition;
  }
  void PutAt(Vec2 place) override { GetNode().Rect().SetOffset(place); }
  Tween& MoveTo(Vec2 place, float seconds) override;
};

}  // namespace purrlo::core
