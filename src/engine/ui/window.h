#pragma once

#include "engine/base/event.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

// Shows and hides its content with a fade, in real time. It starts off, and the content takes
// touches only while it is on.
class Window : public Component {
 public:
  static constexpr float kTransitionSeconds = 0.2f;

  // The content is a child of the window's node. The panel, a part of it, also pops up.
  Window(Node& content, Node* panel);

  bool IsOn() const { return isOn_; }
  void SetOn(bool isOn);

  Event<bool> OnToggled;

 private:
  Ref<Group> content_;
  Ref<Node> panel_;
  bool isOn_ = false;
};

}  // namespace purrlo::engine
