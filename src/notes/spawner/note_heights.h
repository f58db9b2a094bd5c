#pragma once

#include "core/records/note_data.h"

namespace purrlo::notes {

// How high above the sync bar a note stands at a song time: as far as the notes fall, at the
// tunables' speed, in the real time left until its hit time plus `addedTime` seconds. The song's
// pitch is `songSpeed`. The spawner places notes by it, and the notes resynchronise to it.
float GetNotePositionYAtSongTime(const core::NoteData& note, float syncBarY, float curSongTime,
                                 float songSpeed, float addedTime);

}  // namespace purrlo::notes
