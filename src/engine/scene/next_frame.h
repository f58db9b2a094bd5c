#pragma once

#include <functional>
#include <utility>

#include "engine/scene/routine.h"

namespace purrlo::engine {

// For an answer that is known at once. It still comes in a later frame, like one from the network,
// so that callers have one order of events to think about.
inline void CallNextFrame(Lifetime owner, std::function<void()> call) {
  const auto waitAndCall = [](std::function<void()> later) -> Routine {
    co_await NextFrame();
    later();
  };
  Routines::Start(owner, waitAndCall(std::move(call)));
}

}  // namespace purrlo::engine
