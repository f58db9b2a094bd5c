#pragma once

#include "gameplay/cats/eaten_note.h"

namespace purrlo::notes {
class EatableObject;
}

namespace purrlo::gameplay {

// A falling item as the cat's body and effects see it.
EatenNote EatenNoteOf(const notes::EatableObject& eatable);

}  // namespace purrlo::gameplay
