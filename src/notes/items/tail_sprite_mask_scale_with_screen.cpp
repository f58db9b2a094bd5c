/*
 * Places and sizes the tail mask for the current screen and the cats' height on it.
 */
#include "notes/items/tail_sprite_mask_scale_with_screen.h"

#include "core/game_system.h"
#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace purrlo::notes {

void TailSpriteMaskScaleWithScreen::SetPosition(float catScreenPercentage) {
  const Vec2 screen = Device::Current().Screen().Size();
  const Affine toWorld = Camera::ScreenToWorld();
  const Vec2 top = toWorld * Vec2(screen.x, screen.y * catScreenPercentage);
  const Vec2 corner = toWorld * Vec2(0, 0);
  Node& node = GetNode();
  node.SetWorldPosition({node.WorldPosition().x, top.y});
  const Vec2 size = maskRenderer.sprite ? maskRenderer.sprite.WorldSize() : Vec2(1);
  // Spans from the screen's origin to the cats' line, divided by the sprite's own size. An area of
  // 10 by 4 units with a 2 by 2 sprite gives a scale of 7.5 by 3 after the overscan.
  node.SetScale((top - corner) / size * kOverscan);
  core::GameSystem::Log(node.Name() + " Finish setting position", core::LogLevel::Debug);
}

}  // namespace purrlo::notes
