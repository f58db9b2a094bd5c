#pragma once

#include "engine/scene/node.h"
#include "screens/tower/decoration_item_view.h"
#include "screens/tower/decoration_panel.h"

namespace purrlo::screens {

// The sheet of a slot's decorations: its title, the close button, and a row of shop cells.
DecorationPanel& BuildDecorationPanel(Node& parent);
// The cell of one decoration: its picture, its name, and its price in coins or videos.
DecorationItemView& BuildDecorationCell(Node& itemGroup);

}  // namespace purrlo::screens
