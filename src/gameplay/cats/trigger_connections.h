#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"

namespace purrlo::gameplay {

// The subscriptions of a cat's component to the cat's eating triggers, made again each time the
// component becomes active and ending each time it becomes inactive.
class TriggerConnections {
 public:
  using Connect = std::function<void(Lifetime whileActive)>;

  // `whileActive` is the owner's lifetime now: alive when it is active already.
  void Add(Connect connect, Lifetime whileActive) {
    if (whileActive.IsAlive()) connect(whileActive);
    connections_.push_back(std::move(connect));
  }

  void ConnectAll(Lifetime whileActive) const {
    for (const Connect& connect : connections_) connect(whileActive);
  }

 private:
  std::vector<Connect> connections_;
};

}  // namespace purrlo::gameplay
