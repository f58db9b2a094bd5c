/*
 * Reduces a chart note and the facts of its falling item to the record that the cat's body reacts
 * to.
 */
#include "gameplay/cats/eaten_note.h"

#include "notes/chart/helper_note_format.h"

namespace purrlo::gameplay {
namespace {

EatenNote::Kind KindOf(const core::NoteData& note, bool isStar) {
  // Star is tested first, so a star whose note is long is still no long note to IsLong. Velocity
  // matters only for a note that is neither.
  if (isStar) return EatenNote::Kind::Star;
  if (note.isLong) return EatenNote::Kind::Long;
  const bool isHeavy = notes::HelperNoteFormat::GetNoteVelocity(note) == core::Velocity::Heavy;
  return isHeavy ? EatenNote::Kind::Heavy : EatenNote::Kind::Short;
}

}  // namespace

EatenNote EatenNote::Of(const core::NoteData& note, bool isStar, int objectId,
                        core::CatIndex catIndex, bool notShowVFX, bool isTouchingCat) {
  return {
      .kind = KindOf(note, isStar),
      .index = note.index,
      .objectId = objectId,
      .catIndex = catIndex,
      .notShowVFX = notShowVFX,
      .isTouchingCat = isTouchingCat,
  };
}

}  // namespace purrlo::gameplay
