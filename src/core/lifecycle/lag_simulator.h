#pragma once

#include "core/singletons.h"

namespace purrlo::core {

// A developer's way to see how the game copes with a poor device: every few seconds it drops the
// frame rate to a random low value for a moment.
class LagSimulator : public SingletonMono<LagSimulator> {
 public:
  static constexpr int kSmoothFrameRate = 60;
  static constexpr int kLowestFrameRate = 10;
  // Game seconds of smooth running between two stutters, and the length of a stutter.
  static constexpr float kSmoothSeconds = 5;
  static constexpr float kStutterSeconds = 0.5f;

  explicit LagSimulator(bool isEnabled = false) : isEnabled(isEnabled) {}

  bool isEnabled;

 private:
  void OnFrame() override;

  float timer_ = 0;
};

}  // namespace purrlo::core
