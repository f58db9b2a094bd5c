/*
 * Steps time from one block request to the next, and then to the end asked for. A request falls
 * due when as many frames have played as were mixed, which leaves the queue as long as its opening
 * silence.
 */
#include "engine/audio/simulated_output.h"

#include <cmath>
#include <utility>

namespace purrlo::engine {

SimulatedOutput::SimulatedOutput(Mixer& mixer, double driftPercent)
    : mixer_(mixer),
      rate_(kOutputRate * (1 + driftPercent / 100)),
      queue_(kQueuedBlocks * kBlockFrames, Stereo(0)) {}

void SimulatedOutput::Advance(double seconds) {
  const double end = now_ + seconds;
  while (NextRequestTime() <= end) {
    PlayUntil(NextRequestTime());
    AudioBlock block;
    mixer_.Refill();
    mixer_.Mix(block, now_);
    queue_.insert(queue_.end(), block.begin(), block.end());
    framesMixed_ += kBlockFrames;
  }
  PlayUntil(end);
}

void SimulatedOutput::PlayUntil(double time) {
  now_ = time;
  // Rounding the running total, not each step, keeps the errors from adding up.
  const std::int64_t count = std::llround(now_ * rate_) - framesPlayed_;
  framesPlayed_ += count;
  if (count > 0) OnPlayed.Raise(std::span(queue_).first(count));
  queue_.erase(queue_.begin(), queue_.begin() + count);
}

bool SimulatedOutput::FollowDeviceChange() {
  return std::exchange(hasChanged_, false);
}

}  // namespace purrlo::engine
