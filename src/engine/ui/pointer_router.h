#pragma once

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/ui/touch_area.h"

namespace purrlo::engine {

// Takes each finger to the touch areas that it concerns.
class PointerRouter {
 public:
  // Raised for every press, with the node that takes it, or null.
  static inline Event<Node*> OnPress;

  // The node that a touch at this point of the screen would reach, or null.
  static Node* NodeAt(Vec2 point);

  // Follows the input for the rest of the run.
  static void Connect();

 private:
  struct Finger;

  static void Route(const PointerEvent& event);
  static void Press(Finger& finger);
  static void Move(Finger& finger, Vec2 position);
  static void Release(Finger& finger, bool mayTap);
  static void BeginDrag(Finger& finger, TouchArea& area);
};

}  // namespace purrlo::engine
