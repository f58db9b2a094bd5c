/*
 * Counts the frames that follow the one opening a span, and shows them divided by its length.
 */
#include "devtools/frame_rate_monitor.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/system/time.h"

namespace purrlo::devtools {

void FrameRateMonitor::OnActivate() {
  frames_ = 0;
  spanStart_.reset();
}

void FrameRateMonitor::OnFrame() {
  const double now = Time::Now(Clock::Real);
  if (!spanStart_) {
    spanStart_ = now;
    return;
  }
  ++frames_;
  const double span = now - *spanStart_;
  if (span < kSpanSeconds) return;
  // Dividing by the measured span allows for its overrun: 16 frames in 0.26 s read 62 fps.
  text.SetText(fmt::format("{} fps", std::lround(frames_ / span)));
  frames_ = 0;
  spanStart_ = now;
}

}  // namespace purrlo::devtools
