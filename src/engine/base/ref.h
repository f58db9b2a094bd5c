#pragma once

#include <stdexcept>

#include "engine/base/lifetime.h"

namespace purrlo::engine {

// A pointer to a Tracked object that becomes null when the object is freed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : target_(&target), life_(target.Existence()) {}
  Ref(T* target) : target_(target), life_(target != nullptr ? target->Existence() : Lifetime()) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }

  T& operator*() const {
    if (!life_.IsAlive()) throw std::logic_error("a reference was used after its target was gone");
    return *target_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  Lifetime life_;
};

}  // namespace purrlo::engine
