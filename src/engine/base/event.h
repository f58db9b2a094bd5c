#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"

namespace purrlo::engine {

// Calls its listeners in the order in which they subscribed. A listener may raise the event again,
// subscribe others (they hear the next one), or destroy anything, the event included.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // The subscription ends with `owner`.
  void Listen(Lifetime owner, Handler handler) {
    const bool isBeingRaised = listeners_.use_count() > 1;
    if (!listeners_) listeners_ = std::make_shared<Listeners>();
    if (isBeingRaised) listeners_ = std::make_shared<Listeners>(*listeners_);
    std::erase_if(*listeners_, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    listeners_->push_back({owner, std::make_shared<Handler>(std::move(handler))});
  }

  // Whether anyone would hear a Raise now.
  bool HasListeners() const {
    if (!listeners_) return false;
    return std::ranges::any_of(*listeners_,
                               [](const Listener& listener) { return listener.owner.IsAlive(); });
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const Listeners> listeners = listeners_;
    if (!listeners) return;
    for (const Listener& listener : *listeners) {
      if (listener.owner.IsAlive()) (*listener.handler)(args...);
    }
  }

 private:
  struct Listener {
    Lifetime owner;
    std::shared_ptr<Handler> handler;
  };
  using Listeners = std::vector<Listener>;

  std::shared_ptr<Listeners> listeners_;
};

}  // namespace purrlo::engine
