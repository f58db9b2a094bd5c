/*
 * Keeps two generators for each run, one for the game and one for its looks, and draws floats and
 * integers from their 64-bit steps.
 */
#include "engine/base/random.h"

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

struct State {
  Random game;
  Random looks;
};
// Made anew after EndRun, so an earlier Seed does not carry over.
PerRun<State> state;

}  // namespace

Random& Random::ForGame() {
  return state->game;
}

Random& Random::ForLooks() {
  return state->looks;
}

void Random::Seed(std::uint64_t seed) {
  *state = {Random(seed), Random(~seed)};
}

float Random::Between(float low, float high) {
  constexpr int kFloatBits = 24;
  // The top 24 bits fit a float exactly, which keeps the share below 1: 0x800000 gives 0.5.
  const float share = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
  return low + (high - low) * share;
}

int Random::Below(int count) {
  return count > 0 ? static_cast<int>(Next() % count) : 0;
}

// The SplitMix64 generator.
std::uint64_t Random::Next() {
  state_ += 0x9e3779b97f4a7c15;
  std::uint64_t bits = state_;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace purrlo::engine
