#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace purrlo::engine {

struct TrackNote {
  int key = 0;
  int velocity = 0;
  std::int64_t startTick = 0;
  // Nothing when the key is never released.
  std::optional<std::int64_t> endTick;
};

struct TempoChange {
  std::int64_t tick = 0;
  std::uint32_t microsecondsPerQuarter = 0;
};

// What the game wants of a file's tracks, one track after the other.
struct TrackEvents {
  std::vector<TrackNote> notes;
  std::vector<TempoChange> tempoChanges;
};

// Adds the events of one track chunk. Throws MidiError.
void ReadTrack(std::string_view chunk, TrackEvents& events);

}  // namespace purrlo::engine
