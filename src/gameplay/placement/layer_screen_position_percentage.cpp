/*
 * Measures where the shelf line falls on the screen and stretches the table's image up to it,
 * once. OnFrame looks for the line by its tag until both it and the image are there, then sets the
 * anchors and does nothing more.
 */
#include "gameplay/placement/layer_screen_position_percentage.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"

namespace purrlo::gameplay {
namespace {

using core::GameSystem;
using core::LogLevel;

std::string Point(Vec2 point) {
  return fmt::format("({:.3f}, {:.3f})", point.x, point.y);
}

}  // namespace

void LayerScreenPositonPercentage::SetPosition(float share) {
  catScreenPercentage = share;
  GameSystem::Log(fmt::format("Screen Percentage {}", share), LogLevel::Debug);
  percentageLoaded = true;
}

// On its first frame, after the shelf line has been placed. A scene without one yet is looked at
// again the next frame.
void LayerScreenPositonPercentage::OnFrame() {
  if (positionSet) return;
  Node* tagged = Scenes::Root().FindTagged(ShelfUnderPosition::kTag);
  ShelfUnderPosition* shelf = tagged != nullptr ? tagged->Get<ShelfUnderPosition>() : nullptr;
  const Node* line = shelf != nullptr ? shelf->GetShelfContactPoint() : nullptr;
  Node* image = imageRect.Get();
  // Leaves before `positionSet` is set, which is what makes the next frame try again.
  if (line == nullptr || image == nullptr) return;
  shelfPosition = *shelf;
  positionSet = true;

  const float screenY = (Camera::WorldToScreen() * line->WorldPosition()).y;
  const float share = screenY / Device::Current().screenSize.y;
  image->Rect().SetAnchors({{0, 0}, {1, share}}).SetOffset({0, 0});
  GameSystem::Log(fmt::format("{} Finish setting position\nanchor max {}\nanchor min {}",
                              GetNode().Name(), Point({1, share}), Point({0, 0})),
                  LogLevel::Debug);
}

}  // namespace purrlo::gameplay
