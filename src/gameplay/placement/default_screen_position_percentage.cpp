/*
 * Turns a share of the screen's height into a world height and stands a node there.
 */
#include "gameplay/placement/default_screen_position_percentage.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace purrlo::gameplay {

float WorldYAtScreenShare(float share) {
  const float screenY = Device::Current().screenSize.y * share;
  return (Camera::ScreenToWorld() * Vec2(0, screenY)).y;
}

void DefaultScreenPositionPercentage::SetPosition(float catScreenPercentage) {
  const float y = WorldYAtScreenShare(catScreenPercentage);
  Node& node = GetNode();
  // The offset is added after the conversion, since it is in world units, not a share.
  node.SetWorldPosition({node.WorldPosition().x, y + offset});
  // Called after the move, because a cat's shelf reads the contact point's new height.
  OnPositionUpdated();
  core::GameSystem::Log(fmt::format("{} Finish setting position", node.Name()),
                        core::LogLevel::Debug);
}

}  // namespace purrlo::gameplay
