#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/ui/touch_area.h"

namespace purrlo::core {

// Turns the gestures on one area into sideways swipes, taps and drags. A release is a swipe when
// its last step was fast, whatever the whole drag was, and a tap when it ends about where it began.
// It follows one finger at a time; while that one is down, another's moves and release feed the
// same gesture.
class SwipeControl : public TouchArea {
 public:
  // No finger is followed.
  static constexpr int noPointerId = -999;

  SwipeControl(AudioClip clickSound, AudioClip swipeSound)
      : clickSound(std::move(clickSound)), swipeSound(std::move(swipeSound)) {}

  // Pointer x minus press x, while dragging.
  Event<float> onMove;
  Event<> onSwipeLeft;
  Event<> onSwipeRight;
  // With the press position.
  Event<Vec2> onClick;
  Event<> onStart;
  // A release that is neither swipe nor tap.
  Event<> onStop;

  // The x change of the last step, in screen pixels, from which a release is a swipe.
  float maxSpeed = 50;
  // A release closer than this to the press, along x in screen pixels, is a tap.
  float minDeltaX = 5;
  AudioClip clickSound;
  AudioClip swipeSound;
  // The owner switches it on while its page shows.
  bool isEnabled = false;

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerMove(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  int pointerId_ = noPointerId;
  // Screen pixels: the latest, the one a move before, and where it pressed.
  Vec2 pointerPosition_{0};
  Vec2 lastPosition_{0};
  Vec2 startPosition_{0};
};

}  // namespace purrlo::core
