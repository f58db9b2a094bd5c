/*
 * Copies what a falling item says of itself into a plain record, working out its kind from its
 * flags and, for a heavy note, its concrete type.
 */
#include "gameplay/eating/eaten_note_of.h"

#include "engine/scene/node.h"
#include "notes/items/long_note.h"
#include "notes/items/short_note.h"

namespace purrlo::gameplay {
namespace {

EatenNote::Kind KindOf(const notes::EatableObject& eatable) {
  // Star is asked first, so an item that is both star and long counts as a star.
  if (eatable.IsStar()) return EatenNote::Kind::Star;
  if (eatable.IsLong()) return EatenNote::Kind::Long;
  const auto* shortNote = dynamic_cast<const notes::ShortNote*>(&eatable);
  if (shortNote != nullptr && shortNote->IsHeavy()) return EatenNote::Kind::Heavy;
  return EatenNote::Kind::Short;
}

}  // namespace

// An item without note data gets index 0, which does not tell it from a note numbered 0.
EatenNote EatenNoteOf(const notes::EatableObject& eatable) {
  const auto* longNote = dynamic_cast<const notes::LongNote*>(&eatable);
  return {
      .kind = KindOf(eatable),
      .index = eatable.NoteData() != nullptr ? eatable.NoteData()->index : 0,
      .objectId = eatable.GetNode().Id(),
      .catIndex = eatable.CatIndex(),
      .notShowVFX = eatable.NotShowVFX(),
      .isTouchingCat = longNote != nullptr && longNote->IsHittingCat(),
  };
}

}  // namespace purrlo::gameplay
