#pragma once

#include "engine/base/event.h"
#include "engine/ui/touch_area.h"

namespace purrlo::engine {

// Reports taps. It has no look of its own.
class Button : public Control {
 public:
  Event<> OnClick;

 private:
  void OnTap(const Pointer&) override { OnClick.Raise(); }
};

}  // namespace purrlo::engine
