#pragma once

#include "notes/items/eatable_object.h"

namespace purrlo::notes {

// The end-of-song marker: an unseen bar across both cats' mouths that falls behind the last note of
// a play, or behind its bonus coins. A mouth that meets it ends the song, and so does the floor
// while the misses are forgiven; either way it then leaves play, and a rewind brings it back.
class EndSongBar : public EatableObject {
 public:
  using EatableObject::EatableObject;

  void GetNoteSprite(core::CatIndex) override {}
  // Scores nothing: it signals the end of the song and leaves play.
  void OnCollidingWithCat(SpriteView& catMouth) override;
};

// The marker, with the LastNoteHitSignifier that gives the signal.
EndSongBar& BuildEndSongBar(Node& parent);

}  // namespace purrlo::notes
