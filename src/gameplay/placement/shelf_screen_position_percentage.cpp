/*
 * Puts an image's anchor line at the screen height of a cat's table contact. UpdatePosition does
 * the work and is reached by a timer after creation, by the first frame that has both the cats and
 * the share, and by every frame of a glide. The events and SetPosition only set flags, which
 * OnFrame reads.
 */
#include "gameplay/placement/shelf_screen_position_percentage.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "core/ui/responsive_layout.h"
#include "engine/draw/camera.h"
#include "engine/motion/tweening.h"
#include "engine/system/device.h"
#include "gameplay/scene/gameplay_scene_manager.h"

namespace purrlo::gameplay {
namespace {

// Real seconds after creation when it is placed once whatever has come by then.
constexpr float kFirstPlacementDelay = 0.1f;

}  // namespace

void ShelfScreenPositionPercentage::OnCreate() {
  // Real time, so a paused or slowed game does not hold it up.
  tween::After(*this, kFirstPlacementDelay, [this] { UpdatePosition(); }).RealTime();
}

void ShelfScreenPositionPercentage::OnActivate() {
  Follow(GameplaySceneManager::OnFindObjectsFinish, [this] { CatRefReady(); });
  Follow(GameplaySceneManager::MoveShelf, [this](bool isMoving) { MoveShelf(isMoving); });
}

void ShelfScreenPositionPercentage::SetPosition(float share) {
  catScreenPercentage = share;
  percentageLoaded = true;
}

void ShelfScreenPositionPercentage::OnFrame() {
  TrySetPosition();
  // A glide moves the cat after the first placing, so this does not look at `positionSet`.
  if (isMove) UpdatePosition();
}

void ShelfScreenPositionPercentage::TrySetPosition() {
  if (positionSet || !canReadCatInfo || !percentageLoaded) return;
  UpdatePosition();
}

void ShelfScreenPositionPercentage::MoveShelf(bool isMoving) {
  isMove = isMoving;
}

void ShelfScreenPositionPercentage::CatRefReady() {
  canReadCatInfo = true;
}

// The share is measured from where the cat stands now, which the shop may have moved it from.
void ShelfScreenPositionPercentage::UpdatePosition() {
  // Set for every caller, so after the timer or a glide has run, TrySetPosition does nothing.
  positionSet = true;
  const Node* contact = cat ? cat->GetTableContactPoint() : nullptr;
  Node* image = imageRect.Get();
  if (contact == nullptr || image == nullptr) return;
  const Vec2 position = contact->WorldPosition();
  core::GameSystem::Log(
      fmt::format("{} pos = ({:.2f}, {:.2f})", GetNode().Name(), position.x, position.y),
      core::LogLevel::Debug);
  const float share = (Camera::WorldToScreen() * position).y / Device::Current().screenSize.y;
  Box anchors = image->Rect().Anchors();
  anchors.min.y = share;
  // Equal lower and upper anchors make a line at that height; the sideways anchors stay as they
  // were.
  anchors.max.y = share;
  image->Rect().SetAnchors(anchors).SetOffset({0, 0});
  // Only the left shelf's image asks for the new layout, so the right one does not repeat it.
  if (isLeftShelf) core::ResponsiveLayout::UpdateLayout();
}

}  // namespace purrlo::gameplay
