#include "screens/home/song_name_band.h"

#include <algorithm>

#include "engine/system/device.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::screens {

// Worked out in screen pixels, where canvas nodes stand, and set as the node's anchors in the
// canvas that it fills across.
void SongNameBand::OnLateFrame() {
  Node* canvas = GetNode().Parent();
  if (!topBarFoot_ || canvas == nullptr) return;
  const Box screen = canvas->Rect().OnScreen();
  const float height = screen.Size().y;
  if (height <= 0) return;
  const float pixelsPerUnit = height / canvas->Rect().Size().y;

  const float feet =
      screen.min.y + height * notes::GameplaySceneTesterSetting::CatScreenPercentage();
  const float reach = kBubbleReach + (Device::Current().hasTouchScreen ? 0 : kKeysLineReach);
  float bottom = feet + reach * pixelsPerUnit;
  // While the bubble shows; its own scale, as it pops up, is left out, or the name would jump
  // with it.
  if (bubble_ && bubble_->IsActive()) {
    bottom =
        std::max(bottom, bubble_->WorldPosition().y + bubble_->Rect().Size().y * pixelsPerUnit);
  }
  const float top = std::min(topBarFoot_->WorldPosition().y, bottom + kMostHeight * pixelsPerUnit);
  const float middle = (top + std::max(top, bottom)) / 2;
  const float band = std::max(0.f, top - bottom);

  AnchoredRect& rect = GetNode().Rect();
  Box anchors = rect.Anchors();
  anchors.min.y = (middle - screen.min.y) / height;
  anchors.max.y = anchors.min.y;
  rect.SetAnchors(anchors);
  rect.SetHeight(band / pixelsPerUnit);
}

}  // namespace purrlo::screens
