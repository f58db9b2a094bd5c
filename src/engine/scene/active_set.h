#pragma once

#include <vector>

#include "engine/base/lifetime.h"

namespace purrlo::engine {

// The active components of one kind, in the order in which they became active. Each adds itself
// then, and drops out by itself; this is why inactive nodes cost nothing.
template <typename T>
class ActiveSet {
 public:
  void Add(T& component) { entries_.push_back({&component, component.WhileActive()}); }

  // `visit` may activate and deactivate anything. Newcomers wait for the next round.
  template <typename Visit>
  void ForEach(Visit visit) {
    if (rounds_ == 0) RemoveIf([](const T&) { return false; });
    ++rounds_;
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (entries_[i].active.IsAlive()) visit(*entries_[i].component);
    }
    --rounds_;
  }

  template <typename Predicate>
  void RemoveIf(Predicate isUnwanted) {
    std::erase_if(entries_, [&](const Entry& entry) {
      return !entry.active.IsAlive() || isUnwanted(*entry.component);
    });
  }

  bool IsEmpty() const { return entries_.empty(); }

 private:
  struct Entry {
    T* component;
    Lifetime active;
  };

  std::vector<Entry> entries_;
  int rounds_ = 0;  // Under way, one inside the other.
};

}  // namespace purrlo::engine
