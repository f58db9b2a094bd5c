// Any bytes give either an error or notes that make sense.

#include <cstdint>
#include <cstdlib>

#include "engine/midi/midi_file.h"

using namespace purrlo::engine;

// Parses the bytes and aborts on a note with a key, velocity or length out of range, or one that
// starts before its predecessor; the negated comparison also catches a start that is NaN.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const MidiFile file = MidiFile::FromBytes({reinterpret_cast<const char*>(data), size});
  double latestMs = 0;
  for (const MidiNote& note : file.notes) {
    const bool isInRange = note.key >= 0 && note.key <= 127 && note.velocity >= 1 &&
                           note.velocity <= 127 && note.durationMs >= 0;
    if (!isInRange || !(note.startMs >= latestMs)) std::abort();
    latestMs = note.startMs;
  }
  return 0;
}
