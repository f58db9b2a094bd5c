#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace purrlo::engine {

// The longest value that a note fills. Whatever is shorter than an eighth is a sixteenth.
enum class NoteLength { Whole, Half, Quarter, Eighth, Sixteenth };

struct MidiNote {
  int key = 0;
  int velocity = 0;
  // From the start of the file, through its tempo changes. Notes on one tick have the same.
  double startMs = 0;
  int durationMs = 0;
  std::int64_t lengthTicks = 0;
  NoteLength length = NoteLength::Sixteenth;
};

// What the game wants of a standard MIDI file of format 0 or 1.
struct MidiFile {
  // A player may pick any file at all, so one that is too large to be a chart is refused unread.
  static MidiFile FromFile(const std::filesystem::path& file);
  static MidiFile FromBytes(std::string_view bytes);

  // Those of all tracks and channels by their start, and within a tick in the order of the file.
  // A note that is never released is left out.
  std::vector<MidiNote> notes;
  // Why there are none, if the file is at fault.
  std::string error;
};

}  // namespace purrlo::engine
