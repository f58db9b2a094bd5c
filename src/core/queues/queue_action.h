#pragma once

#include <functional>
#include <string>

namespace purrlo::core {

// One step of an interface queue: it starts when it reaches the head of its queue, and lets the
// next one start by calling OnFinish.
class QueueAction {
 public:
  using Callback = std::function<void()>;

  QueueAction(std::string name, Callback onStart)
      : name_(std::move(name)), onStart_(std::move(onStart)) {}

  const std::string& Name() const { return name_; }
  bool IsStarted() const { return isStarted_; }
  bool IsFinished() const { return isFinished_; }

  // Once only.
  void OnStart();
  // Once only; it removes the step from its queue and starts the next.
  void OnFinish();
  // Also when it has already finished.
  void ForceFinish();

 private:
  friend class QueueManager;

  std::string name_;
  Callback onStart_;
  Callback onFinish_;
  bool isStarted_ = false;
  bool isFinished_ = false;
};

}  // namespace purrlo::core
