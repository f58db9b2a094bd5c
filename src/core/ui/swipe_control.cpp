/*
 * Sorts a press, its moves and its release into a swipe, a tap or a plain drag. The press sets all
 * three positions alike, so a release without a move has a step of zero.
 */
#include "core/ui/swipe_control.h"

#include "core/sound/sound_manager.h"
#include "engine/base/log.h"

namespace purrlo::core {

void SwipeControl::OnPointerDown(const Pointer& pointer) {
  if (!isEnabled || pointerId_ != noPointerId) return;
  pointerId_ = pointer.id;
  startPosition_ = pointer.position;
  pointerPosition_ = pointer.position;
  lastPosition_ = pointer.position;
  onStart.Raise();
}

void SwipeControl::OnPointerMove(const Pointer& pointer) {
  if (!isEnabled || pointerId_ == noPointerId) return;
  lastPosition_ = pointerPosition_;
  pointerPosition_ = pointer.position;
  onMove.Raise(pointer.position.x - startPosition_.x);
}

void SwipeControl::OnPointerUp(const Pointer& pointer) {
  if (!isEnabled || pointerId_ == noPointerId) return;
  pointerId_ = noPointerId;
  // The release position has no part in this step: moves to x 100 and then 160 leave 60, which is
  // a swipe to the right at the default limit of 50.
  const Vec2 step = pointerPosition_ - lastPosition_;
  if (step.x >= maxSpeed) {
    Log::Error("onSwipeRight: delta=({:.2f}, {:.2f})", step.x, step.y);
    onSwipeRight.Raise();
    SoundManager::PlaySound(swipeSound);
  } else if (step.x < -maxSpeed) {
    Log::Error("onSwipeLeft: delta=({:.2f}, {:.2f})", step.x, step.y);
    onSwipeLeft.Raise();
    SoundManager::PlaySound(swipeSound);
  } else if (std::abs(pointer.position.x - startPosition_.x) < minDeltaX) {
    onClick.Raise(startPosition_);
    SoundManager::PlaySound(clickSound);
  } else {
    onStop.Raise();
  }
}

}  // namespace purrlo::core
