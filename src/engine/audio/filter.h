#pragma once

#include "engine/audio/audio_format.h"

namespace purrlo::engine {

// Takes away what lies on one side of a frequency, by 12 dB an octave.
class Filter {
 public:
  enum class Passes { Low, High };

  explicit Filter(Passes passes) : passes_(passes) {}

  // A cutoff of 0 switches it off. It fades in and out over a block, which keeps it from clicking.
  void Apply(float cutoffHz, AudioBlock& block);

 private:
  void Tune(float cutoffHz);
  Stereo Next(Stereo input);

  Passes passes_;
  bool isOn_ = false;
  float gain_ = 0;
  Stereo band_{0};
  Stereo low_{0};
};

}  // namespace purrlo::engine
