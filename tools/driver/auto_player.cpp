#include "driver/auto_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/states/states_manager.h"
#include "core/ui/canvas_util.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/physics/triggers.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"
#include "gameplay/input/cat_movement.h"
#include "notes/items/eatable_object.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::driver {
namespace {

using core::GameState;

// Where a thumb rests on its half, as shares of the screen from the top left.
constexpr Vec2 kLeftHome{0.25f, 0.8f};
constexpr Vec2 kRightHome{0.75f, 0.8f};
// A piece of food this far below the mouths is gone for the cat.
constexpr float kPassedUnits = 0.3f;

// The states in which a press of both halves starts or resumes the song.
bool WaitsForAStart(GameState state) {
  switch (state) {
    case GameState::ActionPhase:
    case GameState::Continue:
    case GameState::Restart:
    case GameState::Revive:
    case GameState::Resume:
      return true;
    default:
      return false;
  }
}

gameplay::CatMovement* CatOf(bool isLeft) {
  for (gameplay::CatMovement* cat : Scenes::Root().GetAllActiveBelow<gameplay::CatMovement>()) {
    if (cat->IsActive() && cat->IsLeft() == isLeft) return cat;
  }
  return nullptr;
}

bool IsFor(const notes::EatableObject& item, bool isLeft) {
  switch (item.CatIndex()) {
    case core::CatIndex::Left:
      return isLeft;
    case core::CatIndex::Right:
      return !isLeft;
    default:
      return (item.GetNode().WorldPosition().x < 0) == isLeft;
  }
}

// The x of the food this cat must reach next: of its own side, not yet eaten and not yet past
// the mouths, the lowest.
std::optional<float> NextFoodX(bool isLeft) {
  const auto* tunables = notes::GameplaySceneTesterSetting::Instance();
  if (tunables == nullptr) return std::nullopt;
  const float mouths = tunables->GetSyncPositionY();
  std::optional<float> x;
  float lowest = std::numeric_limits<float>::max();
  for (notes::EatableObject* item : Scenes::Root().GetAllActiveBelow<notes::EatableObject>()) {
    if (!item->IsActive() || !item->IsActiveNote() || !IsFor(*item, isLeft)) continue;
    const BoxCollider* collider = item->FoodCollider();
    const Box bounds = collider != nullptr
                           ? collider->WorldBounds()
                           : Box{item->GetNode().WorldPosition(), item->GetNode().WorldPosition()};
    if (bounds.max.y < mouths - kPassedUnits || bounds.min.y >= lowest) continue;
    lowest = bounds.min.y;
    x = item->GetNode().WorldPosition().x;
  }
  return x;
}

// Canvas units per screen pixel, as the touch panels count a drag.
float CanvasUnitsPerPixel() {
  const std::vector<core::CanvasUtil*> found = Scenes::Root().GetAllBelow<core::CanvasUtil>();
  return found.empty() ? 1 : found.front()->ScaleFactor();
}

}  // namespace

void AutoPlayer::BeforeFrame(double frameSeconds) {
  const GameState state = CurrentGameState();
  if (WaitsForAStart(state)) {
    // A press counts only as it comes, so the fingers are lifted and pressed again.
    waitingFor_ += frameSeconds;
    if (left_.at || right_.at) {
      LiftBoth();
    } else if (waitingFor_ >= kPressAgainSeconds) {
      waitingFor_ = 0;
      PressBoth();
    }
    return;
  }
  waitingFor_ = kPressAgainSeconds;
  if (state != GameState::Playing) {
    LiftBoth();
    return;
  }
  if (!left_.at || !right_.at) {
    LiftBoth();
    PressBoth();
    return;
  }
  Steer(left_, frameSeconds);
  Steer(right_, frameSeconds);
}

void AutoPlayer::Steer(Thumb& thumb, double frameSeconds) {
  const gameplay::CatMovement* cat = CatOf(thumb.isLeft);
  const std::optional<float> foodX = NextFoodX(thumb.isLeft);
  if (cat == nullptr || !foodX || cat->WorldUnitsPerDragUnit() <= 0) return;
  const float wanted = std::clamp(*foodX, cat->LeftLimit(), cat->RightLimit());
  const float sweep = cat->RightLimit() - cat->LeftLimit();
  const float mostThisFrame = sweep * static_cast<float>(frameSeconds / kSweepSeconds);
  const float step = std::clamp(wanted - cat->TargetX(), -mostThisFrame, mostThisFrame);
  if (std::abs(step) < 1e-4f) return;
  const float pixels = step / cat->WorldUnitsPerDragUnit() / CanvasUnitsPerPixel();
  Vec2 next = *thumb.at + Vec2(pixels, 0);
  // A thumb that would leave its half lifts and lands again at home, which moves no cat.
  const Vec2 screen = Device::Current().screenSize;
  const float inner = thumb.isLeft ? 0.02f * screen.x : 0.52f * screen.x;
  const float outer = thumb.isLeft ? 0.48f * screen.x : 0.98f * screen.x;
  if (next.x < inner || next.x > outer) {
    game_.Up(thumb.finger);
    thumb.at = HomeOf(thumb);
    game_.Down(thumb.finger, *thumb.at);
    return;
  }
  thumb.at = next;
  game_.Move(thumb.finger, next);
}

void AutoPlayer::PressBoth() {
  for (Thumb* thumb : {&left_, &right_}) {
    if (thumb->at) continue;
    thumb->at = HomeOf(*thumb);
    game_.Down(thumb->finger, *thumb->at);
  }
}

void AutoPlayer::LiftBoth() {
  for (Thumb* thumb : {&left_, &right_}) {
    if (!thumb->at) continue;
    game_.Up(thumb->finger);
    thumb->at.reset();
  }
}

void AutoPlayer::Stop() {
  LiftBoth();
}

Vec2 AutoPlayer::HomeOf(const Thumb& thumb) const {
  return (thumb.isLeft ? kLeftHome : kRightHome) * Device::Current().screenSize;
}

}  // namespace purrlo::driver
