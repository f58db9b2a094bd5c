#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace purrlo::engine {

// Keeps objects for use again. It does not own them: one that is destroyed meanwhile is forgotten.
template <typename T>
class ObjectPool {
 public:
  struct Steps {
    std::function<T&()> create;
    std::function<void(T&)> take = [](T&) {};
    std::function<void(T&)> park = [](T&) {};
    std::function<void(T&)> destroy;
  };

  ObjectPool(Steps steps, std::size_t mostKept) : steps_(std::move(steps)), mostKept_(mostKept) {}

  T& Get() {
    T* item = nullptr;
    while (item == nullptr && !parked_.empty()) {
      if (IsUsable(parked_.back())) item = parked_.back().Get();
      parked_.pop_back();
    }
    if (item == nullptr) item = &steps_.create();
    steps_.take(*item);
    return *item;
  }

  // Refuses an object that the pool already holds, which would later be handed out twice.
  bool Release(T& item) {
    if (std::ranges::count(parked_, Ref<T>(item)) > 0) {
      Log::Error("An object was released to its pool twice");
      return false;
    }
    // Listed first, so that a release set off by parking it is refused too.
    parked_.emplace_back(item);
    steps_.park(item);
    if (parked_.size() > mostKept_) {
      std::erase(parked_, Ref<T>(item));
      steps_.destroy(item);
    }
    return true;
  }

  // Destroys the parked objects. Those that are handed out are not touched.
  void Clear() {
    for (const Ref<T>& item : std::exchange(parked_, {})) {
      if (IsUsable(item)) steps_.destroy(*item);
    }
  }

 private:
  static bool IsUsable(const Ref<T>& item) { return item && !item->IsDestroyed(); }

  Steps steps_;
  std::size_t mostKept_;
  std::vector<Ref<T>> parked_;
};

}  // namespace purrlo::engine
