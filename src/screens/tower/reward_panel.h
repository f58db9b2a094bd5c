#pragma once

#include "meta/tower/tower_data.h"
#include "screens/tower/bottom_panel.h"

namespace purrlo::screens {

// What a floor gives once every slot and place is filled: the room of its theme, claimed here.
class RewardPanel : public BottomPanel {
 public:
  using BottomPanel::BottomPanel;

  void Show(meta::FloorData& floor, Callback onClosed);
  void OnCloseClick();
};

}  // namespace purrlo::screens
