#pragma once

#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "gameplay/lives/life_manager.h"

namespace purrlo::screens {

struct LivesParts {
  gameplay::LifeManager& lifeManager;
  core::AnimatedUI& element;
};

// The hearts of the song's lives at the left of the top strip of `topArea`, red with an ink
// outline, the lost ones grey, the added ones badged. The row is an element of its own, as the
// home screen shows it too while the extra hearts are on; there it stands below the corner
// button.
LivesParts BuildLivesRow(Node& topArea);

}  // namespace purrlo::screens
