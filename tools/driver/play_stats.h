#pragma once

#include <vector>

#include "engine/base/lifetime.h"

namespace purrlo::driver {

// What `stats` tells of the play since it last asked: the food eaten and missed, how far the
// falling food stood from where the device's true position puts it, and how far from its time in
// the song each piece was bitten, both in milliseconds of real time.
class PlayStats {
 public:
  PlayStats();

  // After each frame.
  void Measure();

  struct Taken {
    int eaten = 0;
    int missed = 0;
    std::vector<double> driftMs;
    std::vector<double> biteMs;
  };
  Taken Take();

 private:
  void OnBite(double noteMilliseconds);

  Taken taken_;
  Scope listening_;
};

}  // namespace purrlo::driver
