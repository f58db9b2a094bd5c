#pragma once

#include <cstdint>

#include "engine/audio/audio_format.h"
#include "engine/audio/block_log.h"

namespace purrlo::engine {

// Tells which frame of the mixer's output is being heard. All that a device lets on is when it asks
// for a block, and it asks unevenly. A straight line through the latest of those moments gives its
// true rate, and a position between them.
class OutputClock {
 public:
  // For the mixing thread. Times are seconds, by any one steady clock.
  void NoteRequest(std::int64_t block, double time) { requests_.Write(block, time); }

  // Never less than it has said before, and never more than has been mixed.
  double FrameHeardAt(double time);
  // Another device takes over, with a rhythm of its own.
  void ForgetRequests() { firstBlock_ = requests_.Newest() + 1; }

 private:
  struct Rhythm {
    // When the newest block would have been asked for by an even device.
    double newestTime;
    double blockSeconds;
  };

  int CountSteadyRequests(std::int64_t newest) const;
  Rhythm Fit(std::int64_t newest, int count) const;

  BlockLog requests_;
  std::int64_t firstBlock_ = 0;
  double heard_ = -kQueuedBlocks * kBlockFrames;
};

}  // namespace purrlo::engine
