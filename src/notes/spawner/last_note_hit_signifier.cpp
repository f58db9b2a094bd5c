#include "notes/spawner/last_note_hit_signifier.h"

namespace purrlo::notes {

void LastNoteHitSignifier::SignifyHit() {
  if (hit || !canEndSong) return;
  hit = true;
  OnLastNoteHitSignifierComponentHitCat.Raise();
}

void LastNoteHitSignifier::Reset() {
  hit = false;
  canEndSong = false;
}

}  // namespace purrlo::notes
