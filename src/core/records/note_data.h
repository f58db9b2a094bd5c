#pragma once

#include <memory>
#include <string>
#include <vector>

namespace purrlo::core {

// What a chart note becomes on screen. A note of type None never falls.
enum class NoteType { Long, Short, Mini, Special, None };
// How hard the note was struck, from its MIDI velocity.
enum class Velocity { Soft, Normal, Heavy };
// The six lanes from left to right. One, One_half and Two are the left cat's.
enum class LaneType { One, One_half, Two, Three, Three_half, Four, None };

// One note of the current chart. The chart loader makes it and keeps it for the whole chart, and
// everything else sees that same record by reference.
struct NoteData {
  // Its place among the chart's notes when it was read; a dropped note leaves a gap.
  int index = 0;
  // The key's label, such as "C8#".
  std::string noteLabel;
  double durationMilliseconds = 0;
  int velocity = 0;
  // When the note must reach the cats, from the start of the chart.
  double timeSinceMidiPlayed = 0;
  bool isLong = false;
  // A special-effect signal starts at exactly the same time.
  bool haveSpecialEffect = false;

  // For log lines.
  std::string ToString() const;
};

// Records are shared, so that a note still falling when the next chart is read keeps its own.
using NoteRef = std::shared_ptr<const NoteData>;
using NoteList = std::vector<NoteRef>;

struct NoteFormat {
  NoteType noteType = NoteType::None;
  Velocity noteVelocity = Velocity::Soft;
  LaneType noteLane = LaneType::None;
};

// A span of chart time in which notes are mini notes; both ends are inside.
struct MiniNoteTimeLimit {
  double startMilliseconds = 0;
  double endMilliseconds = 0;

  bool IsMiniNote(double milliseconds) const {
    return startMilliseconds <= milliseconds && milliseconds <= endMilliseconds;
  }
};

}  // namespace purrlo::core
