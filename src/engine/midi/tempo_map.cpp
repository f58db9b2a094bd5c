/*
 * Converts ticks to milliseconds through a list of sections, each holding its start in both units
 * and the length of its quarter note. The constructor appends them in order of ticks and gets each
 * start in time from MillisecondsAt, which looks it up in the sections already there. A timecode
 * division leaves a single section and ignores the tempo changes.
 */
#include "engine/midi/tempo_map.h"

#include <algorithm>
#include <iterator>

#include "engine/midi/byte_reader.h"

namespace purrlo::engine {
namespace {

constexpr double kDefaultQuarterMicroseconds = 500'000;
constexpr int kTimecodeBit = 0x8000;

}  // namespace

TempoMap::TempoMap(int division, std::vector<TempoChange> changes)
    : ticksPerQuarter_(division), sections_{{0, 0, kDefaultQuarterMicroseconds}} {
  if (division == 0) throw MidiError("the file has no ticks to a quarter note");
  if (division & kTimecodeBit) {
    CountInTimecode(division);
    return;
  }
  // Of two changes at one tick, the later in the list stays last, and the lookup picks that one.
  std::ranges::stable_sort(changes, {}, &TempoChange::tick);
  for (const auto [tick, microseconds] : changes) {
    sections_.push_back({tick, MillisecondsAt(tick), static_cast<double>(microseconds)});
  }
}

// Such a file counts in parts of a video frame and has no tempo. Half a second stands in for its
// quarter note.
void TempoMap::CountInTimecode(int division) {
  // The high byte is the negated frame rate: 0xE728 gives 25 frames of 40 ticks, so 1000 ticks a
  // second and 500 to a quarter note.
  const int frames = 0x100 - (division >> 8);
  const double ticksPerSecond = (frames == 29 ? 29.97 : frames) * (division & 0xFF);
  ticksPerQuarter_ = static_cast<int>(ticksPerSecond / 2);
  if (ticksPerQuarter_ == 0) throw MidiError("the file has no ticks to a frame");
  sections_.front().quarterMicroseconds = 1e6 * ticksPerQuarter_ / ticksPerSecond;
}

double TempoMap::MillisecondsAt(std::int64_t tick) const {
  // The first section starts at tick 0, so a tick of 0 or more has a section before the bound.
  const Section& section =
      *std::prev(std::ranges::upper_bound(sections_, tick, {}, &Section::startTick));
  const auto ticks = static_cast<double>(tick - section.startTick);
  return section.startMs + ticks * section.quarterMicroseconds / (1000.0 * ticksPerQuarter_);
}

}  // namespace purrlo::engine
