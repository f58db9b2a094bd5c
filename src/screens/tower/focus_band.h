#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace purrlo::screens {

// How far, in screen pixels, the target must move up to stand between the heights of the two
// markers: 0 when it is there already, below 0 to move down. Where the band is too short for it,
// as on a short screen below the banner, the target goes to the upper marker.
float FocusDelta(const Node& target, const Node& upper, const Node& lower);

// Where the view must be scrolled for its content to move up by `delta` screen pixels, no further
// than `range` design pixels from its start.
float ScrolledBy(const ScrollView& view, float delta, float range);

// Scrolls the view so that its content moves up by `delta` screen pixels, no further than `range`
// design pixels from its start.
void ScrollByPixels(ScrollView& view, float delta, float range, float seconds,
                    std::function<void()> onComplete = {});

}  // namespace purrlo::screens
