/*
 * Works out both ratios on first need, so a getter called before OnCreate already answers
 * correctly.
 */
#include "core/ui/canvas_util.h"

#include "core/game_system.h"
#include "engine/system/device.h"

namespace purrlo::core {

void CanvasUtil::UpdateScale() {
  if (isUpdated_) return;
  const Vec2 screen = Device::Current().screenSize;
  constexpr float kRefWidth = GameSystem::kRefWidth;
  constexpr float kRefHeight = GameSystem::kRefHeight;
  ratioScale_ = (screen.y / screen.x) / (kRefHeight / kRefWidth);
  // 1080x2400 gives a ratio of 1.25 and a factor of 1080 / 1080 = 1; 1536x2048 gives 0.75 and 1920
  // / 2048 = 0.9375.
  scaleFactor_ = ratioScale_ > 1 ? kRefWidth / screen.x : kRefHeight / screen.y;
  isUpdated_ = true;
  if (ratioScale_ >= 1) return;
  for (const Ref<Node>& affected : affectedByRatio_) {
    if (Node* node = affected.Get()) node->SetScale(ratioScale_);
  }
}

float CanvasUtil::ScaleFactor() {
  UpdateScale();
  return scaleFactor_;
}

float CanvasUtil::RatioScale() {
  UpdateScale();
  return ratioScale_;
}

}  // namespace purrlo::core
