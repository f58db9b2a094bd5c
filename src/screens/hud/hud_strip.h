#pragma once

#include "engine/base/geometry.h"
#include "screens/kit/button.h"

// The strip along the top of the screen during a song, which the HUD and the lives row share:
// the hearts at the left, the pause button at the right, and the star bar between them.
namespace purrlo::screens::hud {

// Design pixels, from the top area's edges: the home screen's corner buttons stand there too.
constexpr float kEdge = 36;
constexpr float kStripHeight = kit::kIconButtonSize.y;
// The strip's middle, down from the top area's top edge.
constexpr float kStripMiddle = kEdge + kStripHeight / 2;

// Three hearts at their own size; more of them shrink to share it.
constexpr Vec2 kHeartSize{66, 63};
constexpr float kHeartSpacing = 2;
constexpr float kLivesWidth = 3 * kHeartSize.x + 2 * kHeartSpacing;

// Between the bar and its neighbours.
constexpr float kStripGap = 24;
// The bar stands in the middle, as far from either side as the hearts need.
constexpr float kBarSideRoom = kEdge + kLivesWidth + kStripGap;

}  // namespace purrlo::screens::hud
