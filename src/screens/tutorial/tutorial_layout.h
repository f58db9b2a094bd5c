#pragma once

#include "engine/scene/node.h"
#include "screens/tutorial/tutorial_manager.h"
#include "screens/tutorial/tutorial_ui.h"

namespace purrlo::screens {

// The introduction overlay on a canvas of its own, above every screen and below the pop-ups. Made
// once at start-up beside the scenes, it stays through scene loads. Its hole takes the tap on the
// target as the node "TutorialTarget".
TutorialUI& BuildTutorialOverlay(Node& root);

// The tutorial song's words, under the score at the top of the home canvas.
TutorialManager& BuildTutorialManager(Node& canvas);

}  // namespace purrlo::screens
