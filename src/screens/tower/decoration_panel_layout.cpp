// Scaffolding until the panel is built.
#include "screens/tower/decoration_panel_layout.h"

#include "screens/tower/bottom_panel_layout.h"

namespace purrlo::screens {

DecorationPanel& BuildDecorationPanel(Node& parent) {
  const BottomSheet sheet = AddBottomSheet(parent, "DecorationPanel", "");
  auto& panel = sheet.node.Add<DecorationPanel>(std::vector<core::AnimatedUI*>{&sheet.element});
  return panel;
}

}  // namespace purrlo::screens
