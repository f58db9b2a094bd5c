#pragma once

#include "core/records/cat_index.h"
#include "core/records/note_data.h"

namespace purrlo::gameplay {

// A falling item as a cat's body sees it when the cat bites it or lets it go: what kind of food it
// is, whose, and which one.
struct EatenNote {
  enum class Kind { Short, Heavy, Long, Star };

  Kind kind = Kind::Short;
  // Its note's place in the chart.
  int index = 0;
  // The id of the item's node, by which a long note is known while it is eaten.
  int objectId = 0;
  core::CatIndex catIndex = core::CatIndex::None;
  // The item wants no eating effect, word or animation.
  bool notShowVFX = false;
  // A long note that a mouth still holds.
  bool isTouchingCat = false;

  bool IsLong() const { return kind == Kind::Long; }

  // A falling item's note: a star, a long note, or a short one, heavy when it was struck hard.
  static EatenNote Of(const core::NoteData& note, bool isStar, int objectId,
                      core::CatIndex catIndex, bool notShowVFX, bool isTouchingCat);
};

}  // namespace purrlo::gameplay
