#pragma once

#include "engine/scene/node.h"
#include "engine/ui/stack.h"

namespace purrlo::screens::kit {

// Keeps the cards of a list that spans a menu screen to the width of the design screen: on a
// wider screen the room beside them goes to both sides alike, and the list still scrolls under a
// finger anywhere across the screen. It goes on the list's stack.
class KeepToMenuWidth : public Component {
 public:
  // Design pixels.
  static constexpr float kListWidth = 1080;

  explicit KeepToMenuWidth(Stack& stack) : stack_(stack) {}

 private:
  void OnCreate() override;

  Stack& stack_;
};

}  // namespace purrlo::screens::kit
