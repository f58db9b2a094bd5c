#pragma once

#include "core/ui/animated_ui.h"

namespace purrlo::core {

// Fades its node's group in and out. Without a group it only switches the node on.
class AnimatedUIFade : public AnimatedUI {
 public:
  explicit AnimatedUIFade(float alpha = 1) : alpha(alpha) {}

  void Appear(Callback onComplete = {}) override;
  void Disappear(Callback onComplete = {}) override;
  void SetDisappear() override;

  // The opacity while shown.
  float alpha;
};

}  // namespace purrlo::core
