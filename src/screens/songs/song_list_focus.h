#pragma once

#include <functional>

#include "engine/ui/recycling_list.h"

namespace purrlo::screens {

// Rows before the one to show that the list jumps to first, so that the rest of the way is short.
constexpr int kFocusRowsBefore = 5;
// The row comes to rest a quarter of a row, with its spacing, below the top of the view.
constexpr float kFocusShift = -0.25f;
// Real seconds.
constexpr float kFocusSeconds = 0.2f;

// Brings a row of a song list into view as both song lists do: at once to a few rows before it,
// then easing out until it stands just below the top. The list cannot be pulled past its ends on
// the way; `onFocused` runs when the row has arrived, and the ends give again at the end of that
// frame.
void FocusRow(RecyclingList& list, int row, std::function<void()> onFocused);

}  // namespace purrlo::screens
