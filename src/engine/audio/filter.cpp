#include "engine/audio/filter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>
#include <utility>

namespace purrlo::engine {
namespace {

// As flat as can be up to the cutoff.
constexpr float kDamping = std::numbers::sqrt2_v<float>;
constexpr float kHighestCutoffHz = 0.45f * kOutputRate;
// In true silence the state would decay into denormal numbers, which are slow.
constexpr float kInaudible = 1e-15f;

}  // namespace

void Filter::Apply(float cutoffHz, AudioBlock& block) {
  const bool wasOn = std::exchange(isOn_, cutoffHz > 0);
  if (!wasOn && !isOn_) return;
  if (!wasOn) band_ = low_ = Stereo(0);
  if (isOn_) Tune(cutoffHz);

  for (int i = 0; i < kBlockFrames; ++i) {
    const float share = glm::mix<float>(wasOn, isOn_, static_cast<float>(i + 1) / kBlockFrames);
    block[i] = glm::mix(block[i], Next(block[i] + kInaudible), share);
  }
}

void Filter::Tune(float cutoffHz) {
  gain_ = std::tan(std::numbers::pi_v<float> * std::min(cutoffHz, kHighestCutoffHz) / kOutputRate);
}

// A state-variable filter: two integrators in a loop, stable however the cutoff moves.
Stereo Filter::Next(Stereo input) {
  const float feedback = kDamping + gain_;
  const Stereo high = (input - feedback * band_ - low_) / (1 + gain_ * feedback);
  const Stereo band = band_ + gain_ * high;
  const Stereo low = low_ + gain_ * band;
  band_ = band + gain_ * high;
  low_ = low + gain_ * band;
  return passes_ == Passes::Low ? low : high;
}

}  // namespace purrlo::engine
