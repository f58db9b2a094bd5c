// Scaffolding until the panel is built.
#include "screens/tower/reward_panel_layout.h"

#include "screens/tower/bottom_panel_layout.h"

namespace purrlo::screens {

RewardPanel& BuildRewardPanel(Node& parent) {
  const BottomSheet sheet = AddBottomSheet(parent, "RewardPanel", "");
  auto& panel = sheet.node.Add<RewardPanel>(std::vector<core::AnimatedUI*>{&sheet.element});
  return panel;
}

}  // namespace purrlo::screens
