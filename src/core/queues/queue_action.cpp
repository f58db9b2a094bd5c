/*
 * Runs a step's start and finish callbacks. OnStart and OnFinish set their flag before the
 * callback, so a repeated call from inside it returns at once; ForceFinish sets the flag but does
 * not test it.
 */
#include "core/queues/queue_action.h"

#include "core/game_system.h"

namespace purrlo::core {

void QueueAction::OnStart() {
  if (isStarted_) return;
  GameSystem::Log("Queue Start:" + name_, LogLevel::Debug);
  isStarted_ = true;
  if (onStart_) onStart_();
}

void QueueAction::OnFinish() {
  if (isFinished_) return;
  isFinished_ = true;
  GameSystem::Log("Queue OnFinish:" + name_, LogLevel::Debug);
  if (onFinish_) onFinish_();
}

void QueueAction::ForceFinish() {
  isFinished_ = true;
  GameSystem::Log("Queue ForceFinish:" + name_, LogLevel::Debug);
  if (onFinish_) onFinish_();
}

}  // namespace purrlo::core
