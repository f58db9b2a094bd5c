#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace purrlo::notes {

class EatableObject;

// Marks the item whose arrival ends the song, and gives the end-of-song signal once while armed.
class LastNoteHitSignifier : public Component {
 public:
  // Real seconds from the signal to the song's end.
  static constexpr float SongEndTime = 2.0f;

  static inline Event<> OnLastNoteHitSignifierComponentHitCat;

  void SignifyHit();
  void Reset();

  bool Hit() const { return hit; }
  bool CanEndSong() const { return canEndSong; }

 private:
  // TODO: the spawner's marker also follows the game states, the rewind's finish and the stopped
  // song-end wait, and logs each step.
  bool hit = false;
  bool canEndSong = true;
};

}  // namespace purrlo::notes
