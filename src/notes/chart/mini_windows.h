#pragma once

#include <vector>

#include "core/records/note_data.h"

namespace purrlo::notes {

// The windows of mini notes of the chart last read. They outlive the scene, so that a classifier
// made for a reloaded scene still knows them.
class MiniWindows {
 public:
  static const std::vector<core::MiniNoteTimeLimit>& All();
  static void Add(double startMilliseconds, double endMilliseconds);
  static void Clear();
};

}  // namespace purrlo::notes
