#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/base/event.h"

namespace purrlo::engine {

// A device that plays only while it is told that time passes, with a queue like a real one's.
// It has no thread, so the same calls give the same samples.
class SimulatedOutput final : public AudioOutput {
 public:
  // With a drift of 2.5 it plays that many per cent fast.
  SimulatedOutput(Mixer& mixer, double driftPercent);

  // The frames that have just left the speaker.
  Event<std::span<const Stereo>> OnPlayed;

  void Advance(double seconds);
  // The truth, of which Audio::FrameHeard is the estimate.
  double FrameHeard() const { return now_ * rate_ - kQueuedBlocks * kBlockFrames; }
  // As if headphones were plugged in.
  void ChangeDevice() { hasChanged_ = true; }

  double Now() const override { return now_; }
  bool FollowDeviceChange() override;

 private:
  double NextRequestTime() const { return static_cast<double>(framesMixed_) / rate_; }
  void PlayUntil(double time);

  Mixer& mixer_;
  const double rate_;
  double now_ = 0;
  std::int64_t framesMixed_ = 0;
  std::int64_t framesPlayed_ = 0;
  std::vector<Stereo> queue_;
  bool hasChanged_ = false;
};

}  // namespace purrlo::engine
