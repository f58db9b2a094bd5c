#pragma once

#include "engine/scene/node.h"
#include "screens/tower/decoration_panel.h"

namespace purrlo::screens {

DecorationPanel& BuildDecorationPanel(Node& parent);

}  // namespace purrlo::screens
