// Scaffolding until the panel is built.
#include "screens/tower/character_select_panel_layout.h"

#include "screens/tower/bottom_panel_layout.h"

namespace purrlo::screens {

CharacterSelectPanel& BuildCharacterSelectPanel(Node& parent) {
  const BottomSheet sheet = AddBottomSheet(parent, "CharacterSelectPanel", "");
  auto& panel =
      sheet.node.Add<CharacterSelectPanel>(std::vector<core::AnimatedUI*>{&sheet.element});
  return panel;
}

}  // namespace purrlo::screens
