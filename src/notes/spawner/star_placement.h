#pragma once

#include <vector>

#include "core/records/note_data.h"

namespace purrlo::notes {

// Which notes of a song become its stars, and how far into the song each one is.

// The song's length in milliseconds: the end of its last note, not of its sound. 0 without notes.
double SongLengthOf(const core::NoteList& notes);

// The note that becomes the star at `starPosition`, a share of the song's length: the last short
// note that starts by then, else the last long one, else the first note. Notes in `ignored` are
// taken already. -1 for a share outside (0, 1).
int FindStarIndex(float starPosition, const core::NoteList& notes, const std::vector<int>& ignored,
                  double songLengthMs);

// How far into the song each star ends, as a share of its length. The list stops at the first
// index that names no note.
std::vector<float> StarRelativePositionsOf(const std::vector<int>& starIndices,
                                           const core::NoteList& notes, double songLengthMs);

}  // namespace purrlo::notes
