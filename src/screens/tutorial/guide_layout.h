#pragma once

#include "engine/scene/node.h"
#include "screens/tutorial/guide_ui.h"

namespace purrlo::screens {

// The start hint over the cats, on the home canvas. It starts hidden; the canvas shows it.
GuideUI& BuildGuide(Node& canvas);

}  // namespace purrlo::screens
