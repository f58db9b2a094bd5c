#pragma once

#include <functional>
#include <utility>

#include "engine/base/lifetime.h"

namespace purrlo::engine {

// Lasts until the engine shuts down. Static services subscribe to events with it.
Lifetime ThisRun();

void AtEndOfRun(std::function<void()> cleanUp);

// Ends ThisRun(), then cleans up, the latest first. The engine calls it when it shuts down.
void EndRun();

// The state of a static service: made at first use and destroyed at shutdown, so that a test can
// quit the game and start it again in one process. For the main thread only.
template <typename State>
class PerRun {
 public:
  State& operator*() {
    if (state_ == nullptr) {
      state_ = new State();
      AtEndOfRun([this] { delete std::exchange(state_, nullptr); });
    }
    return *state_;
  }
  State* operator->() { return &**this; }

 private:
  State* state_ = nullptr;
};

}  // namespace purrlo::engine
