#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "engine/ui/touch_area.h"

namespace purrlo::engine {

// Picks a number by a tap or a sideways drag. A drag up or down is left to the list around it.
class Slider : public Control {
 public:
  struct Range {
    float min = 0;
    float max = 1;
    bool isWhole = false;
  };

  // The handle travels the width of its parent. The fill, if there is one, covers its own parent
  // up to the value.
  Slider(Node& handle, Node* fill, const Range& range);

  float Value() const { return value_; }
  void SetValue(float value);
  // Without OnChanged.
  void SetValueQuietly(float value);

  Event<float> OnChanged;

 private:
  bool WantsDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override { MoveTo(pointer); }
  void OnTap(const Pointer& pointer) override { MoveTo(pointer); }

  void MoveTo(const Pointer& pointer);

  Ref<Node> handle_;
  Ref<Node> fill_;
  Range range_;
  float value_ = 0;
};

}  // namespace purrlo::engine
