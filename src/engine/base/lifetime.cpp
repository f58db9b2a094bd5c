#include "engine/base/lifetime.h"

#include <deque>
#include <vector>

namespace purrlo::engine {
namespace {

struct Counters {
  std::deque<std::uint64_t> all;
  std::vector<std::uint64_t*> unused;
};

// Never freed, because a lifetime may be asked at any time, even while statics are destroyed.
Counters& TheCounters() {
  static auto* const counters = new Counters;
  return *counters;
}

}  // namespace

Scope::Scope() {
  Counters& counters = TheCounters();
  if (counters.unused.empty()) {
    counter_ = &counters.all.emplace_back();
  } else {
    counter_ = counters.unused.back();
    counters.unused.pop_back();
  }
}

Scope::~Scope() {
  Renew();
  TheCounters().unused.push_back(counter_);
}

}  // namespace purrlo::engine
