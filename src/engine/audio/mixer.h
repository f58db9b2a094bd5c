#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/output_clock.h"
#include "engine/audio/streamer.h"
#include "engine/audio/voice.h"

namespace purrlo::engine {

// Adds up the voices. Each sits in a slot that the main thread fills and the mixing thread empties,
// so mixing takes no lock and frees nothing.
class Mixer {
 public:
  // For the main thread.

  // False when every slot is taken.
  bool Add(const std::shared_ptr<Voice>& voice);
  void ReleaseFinishedVoices();
  OutputClock& GetClock() { return clock_; }

  // For the output, each on one thread.

  // The next block, asked for at `time`.
  void Mix(AudioBlock& mix, double time);
  void Refill() { streamer_.Refill(); }

 private:
  static constexpr int kSlots = 64;

  struct Slot {
    std::atomic<Voice*> sounding = nullptr;
    std::shared_ptr<Voice> owner;
  };

  std::array<Slot, kSlots> slots_;
  Streamer streamer_;
  OutputClock clock_;
  std::int64_t nextBlock_ = 0;
};

}  // namespace purrlo::engine
