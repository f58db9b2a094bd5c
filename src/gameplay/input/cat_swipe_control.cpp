#include "gameplay/input/cat_swipe_control.h"

#include <fmt/core.h>

#include <cmath>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/base/per_run.h"
#include "engine/draw/camera.h"
#include "engine/motion/tweening.h"
#include "gameplay/scene/gameplay_scene_events.h"

namespace purrlo::gameplay {
namespace {

using core::GameSystem;
using core::LogLevel;

// The touch-on-cat check only writes the log, at this level.
constexpr LogLevel level = LogLevel::Verbose;
// Game seconds after a change of state before the rectangle moves over the cat, which is on its
// way to its place by then.
constexpr float kRectUpdateDelay = 0.1f;

struct State {
  std::optional<Pointer> leftTouch;
  std::optional<Pointer> rightTouch;
  bool isEnabled = true;
};
PerRun<State> state;

std::string Point(Vec2 point) {
  return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

}  // namespace

const std::optional<Pointer>& CatSwipeControl::LeftTouch() {
  return state->leftTouch;
}

const std::optional<Pointer>& CatSwipeControl::RightTouch() {
  return state->rightTouch;
}

bool CatSwipeControl::IsInputEnabled() {
  return state->isEnabled;
}

void CatSwipeControl::SetInputEnabled(bool isEnabled) {
  state->isEnabled = isEnabled;
}

CatSwipeControl::CatSwipeControl(const Parts& parts)
    : canvasUtil(parts.canvasUtil),
      swipeType(parts.swipeType),
      catInteractionRect(parts.catInteractionRect),
      catTransform(parts.catMouth) {}

void CatSwipeControl::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](core::GameState) { OnGameStateChanged(); });
  Follow(GameplaySceneEvents::OnFindObjectsFinish, [this] { GetCatTransform(); });
}

void CatSwipeControl::OnPointerDown(const Pointer& pointer) {
  CheckPressOnCat(pointer);
  if (!IsInputEnabled()) return;
  const bool isOwnedByOther = otherSwipe && otherSwipe->registeredPointerID == pointer.id;
  if (registeredPointerID == UnPressedID && !isOwnedByOther) registeredPointerID = pointer.id;
  Touch() = pointer;
  (IsLeft() ? OnPointerLeftDown : OnPointerRightDown).Raise();
}

void CatSwipeControl::OnPointerMove(const Pointer& pointer) {
  if (Touch() && Touch()->id == pointer.id) Touch() = pointer;
  CheckDragOverCat(pointer);
  if (!IsInputEnabled()) return;
  const Vec2 step = pointer.delta * canvasUtil->ScaleFactor();
  (IsLeft() ? OnPointerLeftMove : OnPointerRightMove).Raise(step);
}

void CatSwipeControl::OnPointerUp(const Pointer& pointer) {
  CheckReleaseOverCat();
  if (!IsInputEnabled()) return;
  if (registeredPointerID == pointer.id) {
    registeredPointerID = UnPressedID;
  } else if (registeredPointerID != UnPressedID) {
    return;
  }
  Touch().reset();
  (IsLeft() ? OnPointerLeftUp : OnPointerRightUp).Raise();
}

std::optional<Pointer>& CatSwipeControl::Touch() {
  return IsLeft() ? state->leftTouch : state->rightTouch;
}

void CatSwipeControl::GetCatTransform() {
  offsetXFromCat = IsLeft() ? -std::abs(offsetXFromCat) : std::abs(offsetXFromCat);
}

void CatSwipeControl::OnGameStateChanged() {
  const core::StatesManager* states = core::StatesManager::Instance();
  checkInteraction = states != nullptr && states->IsInPreparationPhases();
  catInteractionRect->SetActive(checkInteraction);
  isInteracting = false;
  absSumDeltaMove = 0;
  tween::After(WhileActive(), kRectUpdateDelay, [this] { UpdateRectPositionBasedOnCat(); });
}

void CatSwipeControl::UpdateRectPositionBasedOnCat() {
  const Node* mouth = catTransform.Get();
  if (mouth == nullptr) return;
  const Vec2 onScreen = Camera::WorldToScreen() * mouth->WorldPosition();
  catInteractionRect->SetWorldPosition(onScreen + Vec2(offsetXFromCat, 0));
  const Box& anchors = catInteractionRect->Rect().Anchors();
  GameSystem::Log(fmt::format("{} Finish setting position\nanchor max {}\nanchor min {}",
                              GetNode().Name(), Point(anchors.max), Point(anchors.min)),
                  level);
}

void CatSwipeControl::CheckPressOnCat(const Pointer& pointer) {
  if (!checkInteraction) return;
  touchCatOnDown = catInteractionRect->Rect().Contains(pointer.position);
  absSumDeltaMove = 0;
  isInteracting = true;
  touchCatOnMove = false;
}

void CatSwipeControl::CheckDragOverCat(const Pointer& pointer) {
  if (!checkInteraction || !isInteracting) return;
  absSumDeltaMove += glm::length(pointer.delta);
  if (touchCatOnDown || touchCatOnMove) return;
  touchCatOnMove = catInteractionRect->Rect().Contains(pointer.position);
}

void CatSwipeControl::CheckReleaseOverCat() {
  if (!checkInteraction || !isInteracting) return;
  const bool isSwipe = absSumDeltaMove >= ABS_DELTA_MOVE_REQUIRED;
  if (touchCatOnDown && !isSwipe) {
    GameSystem::Log(fmt::format("Tap event. sum {}, required {} to Vuot event", absSumDeltaMove,
                                ABS_DELTA_MOVE_REQUIRED),
                    level);
  } else if (touchCatOnDown) {
    GameSystem::Log(fmt::format("Vuot event, Touch vao nhan vat. Sum {}, required {} to Vuot event",
                                absSumDeltaMove, ABS_DELTA_MOVE_REQUIRED),
                    level);
  } else if (touchCatOnMove && absSumDeltaMove > ABS_DELTA_MOVE_REQUIRED) {
    GameSystem::Log(fmt::format("Vuot event, vuot qua nhan vat. Sum {}, required {} to Vuot event",
                                absSumDeltaMove, ABS_DELTA_MOVE_REQUIRED),
                    level);
  }
  absSumDeltaMove = 0;
  isInteracting = false;
}

}  // namespace purrlo::gameplay
