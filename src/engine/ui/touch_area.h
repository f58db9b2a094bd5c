#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

// One finger, or the mouse. Positions are screen pixels from the bottom left.
struct Pointer {
  int id = 0;
  Vec2 position{0};
  // Since its last move.
  Vec2 delta{0};
  Vec2 pressPosition{0};

  Vec2 Travel() const { return position - pressPosition; }
  // The axis along which it has mostly gone.
  int MainAxis() const { return std::abs(Travel().y) > std::abs(Travel().x) ? 1 : 0; }
};

// Takes the touches that land in its node's rectangle and on nothing drawn above it. Graphics take
// none by themselves, so a plain TouchArea is what keeps a panel's touches from what is behind.
class TouchArea : public Component {
 private:
  friend class PointerRouter;

  // A finger stays with the node that it pressed, wherever it goes. Up comes exactly once: on the
  // release, or earlier when an area further up takes the finger for a drag.
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerMove(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  // After Up, when it was released where it pressed and never became a drag.
  virtual void OnTap(const Pointer&) {}
  // Asked both at the press and at the release.
  virtual bool TakesTaps() const { return true; }

  // These go to the pressed node and then to those above it, until one answers true.

  // Asked as it presses. True takes it for a drag at once, as a list in motion does.
  virtual bool CatchesPress() { return false; }
  // Asked once it has moved further than a tap would.
  virtual bool WantsDrag(const Pointer&) { return false; }
  virtual bool OnWheel(float /*notches*/) { return false; }

  virtual void OnDragStart(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}
};

// A touch area that the player operates. One that is not interactable still takes its touches.
class Control : public TouchArea {
 public:
  bool isInteractable = true;

 private:
  bool TakesTaps() const final { return isInteractable; }
};

}  // namespace purrlo::engine
