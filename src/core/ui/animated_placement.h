#pragma once

#include <optional>

#include "core/ui/animated_ui.h"
#include "engine/base/geometry.h"

namespace purrlo::core {

// The kinds that slide an element between a hidden and a shown place, optionally fading it in as
// it comes. With the fade, the element also leaves by fading where it stands; without it, it
// slides back. Each kind says what a place is.
class AnimatedPlacement : public AnimatedUI {
 public:
  void Appear(Callback onComplete = {}) override;
  void Disappear(Callback onComplete = {}) override;
  void SetDisappear() override;

  bool fadingEffect = true;

 protected:
  // Where it stands when shown or hidden, unless that place is missing.
  virtual std::optional<Vec2> Place(bool isShown) const = 0;
  virtual void PutAt(Vec2 place) = 0;
  virtual Tween& MoveTo(Vec2 place, float seconds) = 0;
};

}  // namespace purrlo::core
