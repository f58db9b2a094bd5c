#pragma once

#include <coroutine>
#include <utility>

#include "engine/base/lifetime.h"
#include "engine/system/time.h"

namespace purrlo::engine {

// What a routine can co_await, apart from another routine. Only EndOfFrame() can be over within
// the frame in which it began.
struct Wait {
  bool isForEndOfFrame = false;
  Clock clock = Clock::Real;
  double seconds = 0;
};

inline Wait NextFrame() {
  return {};
}
inline Wait EndOfFrame() {
  return {.isForEndOfFrame = true};
}
inline Wait Seconds(double seconds) {
  return {.clock = Clock::Game, .seconds = seconds};
}
inline Wait RealSeconds(double seconds) {
  return {.clock = Clock::Real, .seconds = seconds};
}

// A function that waits between its steps. It does nothing until it is started or awaited.
//
// Take parameters by value. A capturing lambda must never be a routine: its captures are gone
// after the first wait. g++ 12 miscompiles co_await inside a condition.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Handle awaited;  // A routine that has to run to its end first. Routines takes it over.

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine&& inner) {
      awaited = std::exchange(inner.handle_, {});
      return {};
    }
  };

  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Coroutine() const { return handle_; }

 private:
  Handle handle_;
};

// Names a routine that was started. Both calls are safe after it has ended, and on an empty one.
class RunningRoutine {
 public:
  RunningRoutine() = default;

  bool IsRunning() const;
  void Stop() const;

 private:
  friend class Routines;
  explicit RunningRoutine(Lifetime task) : task_(task) {}

  Lifetime task_;
};

// Runs the routines, in the order in which they were started.
class Routines {
 public:
  // Runs the first step at once. No later step runs after `owner` has ended.
  static RunningRoutine Start(Lifetime owner, Routine routine);

  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  static void FreeEnded();
};

}  // namespace purrlo::engine
