/*
 * Spells out one note's fields as a single line of text, with the units written after the two
 * times.
 */
#include "core/records/note_data.h"

#include <fmt/core.h>

namespace purrlo::core {

std::string NoteData::ToString() const {
  return fmt::format(
      "Index = {} Label = {}Duration = {} msVelocity = {}Time Midi = {} msIs Long = {}Special "
      "Effect = {}",
      index, noteLabel, durationMilliseconds, velocity, timeSinceMidiPlayed, isLong,
      haveSpecialEffect);
}

}  // namespace purrlo::core
