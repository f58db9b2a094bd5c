#pragma once

#include "core/controls/button_extended.h"
#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "screens/home/booster_extra_hearts_ui.h"

namespace purrlo::screens {

struct BoosterButtonParts {
  BoosterExtraHeartsUI& view;
  // Slides up into the menu with the other buttons, and away with them.
  core::AnimatedUI& element;
  core::ButtonExtended& button;
};

// The extra-hearts offer in the middle of `slot`: a red button of the smallest size a finger
// takes, a white heart with a plus on it, and a lilac video badge on its corner.
BoosterButtonParts BuildBoosterButton(Node& slot);

}  // namespace purrlo::screens
