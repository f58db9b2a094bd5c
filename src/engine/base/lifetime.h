#pragma once

#include <cstdint>

#include "engine/base/namespace.h"

namespace purrlo::engine {

// Tells whether something is still there. It is a generation number beside the counter that it was
// read from: two words, free to copy, and safe to keep for ever. An empty one is dead.
class Lifetime {
 public:
  Lifetime() = default;

  bool IsAlive() const { return counter_ != nullptr && *counter_ == generation_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Scope;
  explicit Lifetime(const std::uint64_t* counter) : counter_(counter), generation_(*counter) {}

  const std::uint64_t* counter_ = nullptr;
  std::uint64_t generation_ = 0;
};

// The source of lifetimes: those read from it end when it is renewed or destroyed.
// For the main thread only.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  void Renew() { ++*counter_; }
  operator Lifetime() const { return Lifetime(counter_); }

 private:
  std::uint64_t* counter_;
};

// The base of whatever a Ref can point at. It can be passed wherever a Lifetime is asked for.
class Tracked {
 public:
  // Ends as soon as it is destroyed, even where it is freed later, as nodes are.
  operator Lifetime() const { return isDestroyed_ ? Lifetime() : life_; }
  // Ends when it is freed.
  Lifetime Existence() const { return existence_; }
  bool IsDestroyed() const { return isDestroyed_; }

 protected:
  Tracked() = default;
  ~Tracked() = default;

  void SetDestroyed(bool isDestroyed) {
    isDestroyed_ = isDestroyed;
    if (isDestroyed) life_.Renew();
  }

 private:
  Scope life_;
  Scope existence_;
  bool isDestroyed_ = false;
};

}  // namespace purrlo::engine
