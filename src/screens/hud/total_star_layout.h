#pragma once

#include "engine/scene/node.h"
#include "screens/hud/total_star_text.h"

namespace purrlo::screens {

// The star total as a paper pill with a star over its left end, like the coins beside it. Its
// right edge keeps to `anchor` of the parent.
TotalStarText& BuildTotalStarText(Node& parent, Vec2 anchor, Vec2 offset);

}  // namespace purrlo::screens
