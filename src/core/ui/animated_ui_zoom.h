#pragma once

#include "core/ui/animated_ui.h"
#include "engine/base/geometry.h"

namespace purrlo::core {

// Grows its node from a small scale while fading its group in, and shrinks it while fading out.
// Without a group it only switches the node on.
class AnimatedUIZoom : public AnimatedUI {
 public:
  AnimatedUIZoom() = default;
  AnimatedUIZoom(Vec2 startScale, Vec2 endScale) : startScale(startScale), endScale(endScale) {}

  void Appear(Callback onComplete = {}) override;
  void Disappear(Callback onComplete = {}) override;
  // Clears the group and leaves the scale as it is.
  void SetDisappear() override;

  // Hidden, and shown.
  Vec2 startScale{0};
  Vec2 endScale{1};
};

}  // namespace purrlo::core
