#pragma once

#include <cstdint>
#include <vector>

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
  struct Request {
    int age;  // In blocks before the newest.
    // Seconds behind an even rhythm at the known rate that passes through the newest.
    double lateness;
  };

  int CountUnbrokenRequests(std::int64_t newest) const;
  // Those since the last dropout that were not held up.
  void CollectSteadyRequests(std::int64_t newest);
  // Refines the rate. Returns how much later an even device would have made the newest request.
  double Fit();

  std::vector<Request> steady_;
  double blockSeconds_ = kBlockSeconds;
  double rateWeight_ = 1;
  BlockLog requests_;
  std::int64_t firstBlock_ = 0;
  double heard_ = -kQueuedBlocks * kBlockFrames;
};

}  // namespace purrlo::engine
