#pragma once

#include "core/ui/tab_button.h"
#include "engine/scene/node.h"
#include "screens/kit/tab.h"

namespace purrlo::screens {

// Design pixels.
constexpr float kCategoryTabWidth = 420;
constexpr float kCategoryTabOverlap = kit::kTabOverlap;

// One tab of the song screen's category row: the kit's tab with an icon, the category's name, and
// a badge for its new songs.
core::TabButton& BuildCategoryTab(Node& parent);

}  // namespace purrlo::screens
