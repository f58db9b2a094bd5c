#pragma once

#include <cstdint>

namespace purrlo::engine {

// A stream of random numbers that is the same for the same seed on every machine, which the
// standard library's distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  // For whatever can change the course of a game.
  static Random& ForGame();
  // For what is only seen, so that one more spark does not change the next coin pattern.
  static Random& ForLooks();
  static void Seed(std::uint64_t seed);

  float Between(float low, float high);
  // From 0 to count - 1; 0 when there is nothing to choose from.
  int Below(int count);

  template <typename List>
  const auto& Pick(const List& list) {
    return list.at(Below(static_cast<int>(list.size())));
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace purrlo::engine
