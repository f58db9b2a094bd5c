#pragma once

#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace purrlo::screens {

// The about view of the settings screen: the two cats that sit in the room, what the game is and
// who made it, in the language of the game, and the version.
struct AboutView {
  core::AnimatedUI& element;
  ScrollView& scroll;
};

AboutView BuildAboutView(Node& body);

}  // namespace purrlo::screens
