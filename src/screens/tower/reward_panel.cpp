// Scaffolding until the panel is built.
#include "screens/tower/reward_panel.h"

namespace purrlo::screens {

void RewardPanel::Show(meta::FloorData&, Callback onClosed) {
  BottomPanel::Show(std::move(onClosed));
}

void RewardPanel::OnCloseClick() {
  Hide();
}

}  // namespace purrlo::screens
