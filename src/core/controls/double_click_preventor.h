#pragma once

#include "core/controls/button_base.h"
#include "engine/base/ref.h"
#include "engine/ui/button.h"

namespace purrlo::core {

// Keeps a button on its node from being clicked twice in a row: after a click it takes no taps
// for a moment, even when the click hid it.
class DoubleClickPreventor : public Component {
 public:
  static constexpr float kDefaultSeconds = 0.5f;

  explicit DoubleClickPreventor(float duration = kDefaultSeconds) : duration_(duration) {}

 private:
  void OnCreate() override;
  void OnActivate() override;
  void Block(Control& clicked);
  static Routine Restore(Ref<Control> plain, Ref<Control> game, float seconds);

  float duration_;
  Ref<Button> plain_;
  Ref<ButtonBase> game_;
  bool isListening_ = false;
};

}  // namespace purrlo::core
