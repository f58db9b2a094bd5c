#include "core/ui/responsive_layout.h"

#include "engine/draw/camera.h"
#include "engine/system/device.h"

namespace purrlo::core {

void ResponsiveLayoutHome::OnActivate() {
  Follow(ResponsiveLayout::OnLayoutUpdate, [this] { Align(); });
}

// A node on a canvas stands at a screen pixel, so both heights are on the screen.
void ResponsiveLayoutHome::Align() {
  const float catY = (Camera::WorldToScreen() * catTop_->WorldPosition()).y;
  midArea_->SetWorldPosition({midArea_->WorldPosition().x, catY});

  const float bubbleY = bubbleTop_->WorldPosition().y;
  Box anchors = topArea_->Rect().Anchors();
  anchors.min = {0, bubbleY / Device::Current().screenSize.y};
  topArea_->Rect().SetAnchors(anchors);
}

}  // namespace purrlo::core
