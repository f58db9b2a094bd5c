#pragma once

#include "core/records/note_data.h"
#include "notes/chart/helper_note_format.h"

namespace purrlo::notes {

// What the scene's classifier says the note is; nothing without a classifier.
inline core::NoteFormat FormatOf(const core::NoteData& note) {
  const HelperNoteFormat* helper = HelperNoteFormat::Instance();
  return helper != nullptr ? helper->GetNoteFormat(note, core::NoteType::None) : core::NoteFormat{};
}

}  // namespace purrlo::notes
