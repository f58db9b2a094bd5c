#pragma once

#include <cstdint>
#include <vector>

#include "engine/midi/midi_track.h"

namespace purrlo::engine {

// Turns the ticks of a MIDI file into time.
class TempoMap {
 public:
  // `division` is the last field of the file's header. Throws MidiError.
  TempoMap(int division, std::vector<TempoChange> changes);

  double MillisecondsAt(std::int64_t tick) const;
  int TicksPerQuarter() const { return ticksPerQuarter_; }

 private:
  // A stretch of one tempo.
  struct Section {
    std::int64_t startTick;
    double startMs;
    double quarterMicroseconds;
  };

  void CountInTimecode(int division);

  int ticksPerQuarter_;
  std::vector<Section> sections_;
};

}  // namespace purrlo::engine
