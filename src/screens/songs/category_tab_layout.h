#pragma once

#include "core/ui/tab_button.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// Design pixels.
constexpr float kCategoryTabWidth = 420;
// How far a tab reaches down over the rim of the sheet below it.
constexpr float kCategoryTabOverlap = 8;

// One tab of the song screen's category row: lilac with an ink line at its foot, or paper and open
// into the sheet below while chosen; an icon, the category's name, and a badge for its new songs.
core::TabButton& BuildCategoryTab(Node& parent);

}  // namespace purrlo::screens
