#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "engine/ui/touch_area.h"

namespace purrlo::engine {

// A switch that each tap flips. It shows its mark, if it has one, while it is on.
class Toggle : public Control {
 public:
  explicit Toggle(Node* mark = nullptr, bool isOn = false) : mark_(mark) { SetOnQuietly(isOn); }

  bool IsOn() const { return isOn_; }
  void SetOn(bool isOn);
  // Without OnChanged.
  void SetOnQuietly(bool isOn);

  Event<bool> OnChanged;

 private:
  void OnTap(const Pointer&) override { SetOn(!isOn_); }

  Ref<Node> mark_;
  bool isOn_ = false;
};

}  // namespace purrlo::engine
