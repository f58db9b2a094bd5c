#include "core/lifecycle/lag_simulator.h"

#include "engine/base/random.h"
#include "engine/system/application.h"
#include "engine/system/time.h"

namespace purrlo::core {

void LagSimulator::OnFrame() {
  if (!isEnabled) {
    Application::SetTargetFrameRate(kSmoothFrameRate);
    return;
  }
  timer_ += Time::Delta();
  if (timer_ <= kSmoothSeconds) return;

  // A new rate every frame, as an uneven device would give.
  const int range = kSmoothFrameRate - kLowestFrameRate;
  Application::SetTargetFrameRate(kLowestFrameRate + Random::ForLooks().Below(range));
  if (timer_ > kSmoothSeconds + kStutterSeconds) {
    timer_ = 0;
    Application::SetTargetFrameRate(kSmoothFrameRate);
  }
}

}  // namespace purrlo::core
