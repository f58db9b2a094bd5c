/*
 * Converts the time left until a note is due into a height above the sync bar.
 */
#include "notes/spawner/note_heights.h"

#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {

float GetNotePositionYAtSongTime(const core::NoteData& note, float syncBarY, float curSongTime,
                                 float songSpeed, float addedTime) {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  const float speed = tunables != nullptr ? tunables->NotesMoveSpeed() : 0;
  // Only song time is divided by the pitch; addedTime is real already. A note at 3000 ms, at song
  // second 1, pitch 2 and 0.5 added, has 1500 ms left; at speed 4 it stands 6 units up.
  const double milliseconds =
      (note.timeSinceMidiPlayed - 1000.0 * curSongTime) / songSpeed + 1000.0 * addedTime;
  return syncBarY + speed * static_cast<float>(milliseconds / 1000);
}

}  // namespace purrlo::notes
