#pragma once

#include "core/records/note_data.h"

namespace purrlo::notes {

// What the parts of a falling item read of the item itself: the note it shows, whether it is in
// play, and whether a cat holds it. Every item of the note container is one; its motion, its body
// and its end-of-song marker see it through this alone.
class FallingItem {
 public:
  virtual ~FallingItem() = default;

  virtual const core::NoteRef& NoteData() const = 0;
  virtual bool IsActiveNote() const = 0;
  // A long note that a cat is eating; its fast fall gains no speed meanwhile.
  virtual bool IsHittingCat() const = 0;
};

}  // namespace purrlo::notes
