#include "gameplay/input/cat_movement.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/system/time.h"
#include "gameplay/input/cat_lanes.h"
#include "gameplay/input/cat_swipe_control.h"
#include "notes/song/song_player.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gameplay {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;

}  // namespace

void CatMovement::OnCreate() {
  targetX = GetPositionX();
  lastFramePositionX = targetX;
  startpos = targetX;
  ShowBasket(false);
}

// The lanes come from the scene's tunables, which exist by now whatever order the scene was
// built in.
void CatMovement::OnStart() {
  const CatLanes lanes = CatLanes::Of(isLeft);
  leftLimit = lanes.left + mountOffset;
  rightLimit = lanes.right - mountOffset;
}

void CatMovement::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
  Follow(notes::SongPlayer::OnSongEnd, [this] { OnSongEnd(); });
  Follow(notes::LastNoteHitSignifier::OnLastNoteHitSignifierComponentHitCat,
         [this] { EnableBasket(); });
  if (isLeft) {
    Follow(CatSwipeControl::OnPointerLeftDown, [this] { OnPointerDown(); });
    Follow(CatSwipeControl::OnPointerLeftMove, [this](Vec2 delta) { OnPointerMove(delta); });
    Follow(CatSwipeControl::OnPointerLeftUp, [this] { OnPointerUp(); });
  } else {
    Follow(CatSwipeControl::OnPointerRightDown, [this] { OnPointerDown(); });
    Follow(CatSwipeControl::OnPointerRightMove, [this](Vec2 delta) { OnPointerMove(delta); });
    Follow(CatSwipeControl::OnPointerRightUp, [this] { OnPointerUp(); });
  }
}

// A share of the gap per frame, not per second: the glide is quicker at a higher frame rate, and
// stops in a pause.
void CatMovement::OnFrame() {
  targetX = ClampToLimits(targetX);
  LerpPositionX(targetX, Time::Scale() * lerpXFactor);
  if (isCheckingMovement) Turn(!isMovingPositive);
  deltaMoveWorldPosX = isCheckingMovement ? GetPositionX() - lastFramePositionX : 0;
}

void CatMovement::OnLateFrame() {
  lastFramePositionX = GetPositionX();
}

void CatMovement::LerpPositionX(float target, float lerpFactor) {
  const float from = GetPositionX();
  UpdateDirection();
  SetPositionX(from + std::clamp(lerpFactor, 0.f, 1.f) * (target - from));
}

float CatMovement::GetPositionX() const {
  return GetNode().WorldPosition().x;
}

void CatMovement::SetPositionX(float x) {
  GetNode().SetWorldPosition({x, GetNode().WorldPosition().y});
}

void CatMovement::Turn(bool facingLeft) {
  const float scale = facingLeft ? -1 : 1;
  OnTurn.Raise(scale);
  if (Node* shown = basket.Get()) shown->SetScale({scale, 1});
}

void CatMovement::CatsLookInside() {
  Turn(!isLeft);
}

void CatMovement::SetUpCatPosition(float leftPos, float rightPos) {
  targetX = isLeft ? leftPos : rightPos;
  CatsLookInside();
}

void CatMovement::EnableBasket() {
  ShowBasket(true);
}

void CatMovement::OnPointerDown() {
  isPointerValid = true;
  dir = 1;
  startpos = GetPositionX();
}

void CatMovement::OnPointerMove(Vec2 delta) {
  if (!isCheckingMovement || !isPointerValid) return;
  targetX += delta.x * WorldUnitsPerDragUnit();
  const int step = delta.x > 0 ? 1 : -1;
  if (step == dir) return;
  dir = step;
  startpos = GetPositionX();
}

void CatMovement::OnPointerUp() {
  isPointerValid = false;
}

void CatMovement::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Playing:
      isCheckingMovement = true;
      GameSystem::Log(fmt::format("start checking movement {}", GetNode().Name()), LogLevel::Debug);
      return;
    case GameState::Home:
    case GameState::ActionPhase:
    case GameState::Missed:
    case GameState::Continue:
    case GameState::Revive:
    case GameState::Restart:
      StopCheckingMovement();
      PlaceFor(Left_TargetX_Home, Right_TargetX_Home);
      ShowBasket(false);
      return;
    case GameState::Complete:
      PlaceFor(Left_TargetX_Complete, Right_TargetX_Complete);
      return;
    case GameState::Failed:
      PlaceFor(Left_TargetX_Failed, Right_TargetX_Failed);
      return;
    case GameState::ShowRevive:
      PlaceFor(Left_TargetX_ShowRevive, Right_TargetX_ShowRevive);
      return;
    case GameState::Paused:
      isCheckingMovement = false;
      return;
    case GameState::Resume:
      StopCheckingMovement();
      return;
    default:
      return;
  }
}

void CatMovement::OnSongEnd() {
  ShowBasket(false);
}

void CatMovement::StopCheckingMovement() {
  isCheckingMovement = false;
  GameSystem::Log(fmt::format("{} stop checking movement ", GetNode().Name()), LogLevel::Debug);
}

void CatMovement::PlaceFor(float leftTargetX, float rightTargetX) {
  isCheckingMovement = false;
  SetUpCatPosition(leftTargetX, rightTargetX);
}

// The cat turns only once it has gone a little way since the drag last changed direction, so
// that a thumb's tremble does not flip it to and fro.
void CatMovement::UpdateDirection() {
  const double travelled = GetPositionX() - startpos;
  if (std::abs(travelled) < epsilonRotate) return;
  isMovingPositive = travelled > 0;
}

void CatMovement::ShowBasket(bool isShown) {
  if (Node* shown = basket.Get()) shown->SetActive(isShown);
}

// As a lower bound above the upper one would put it: at the lower.
float CatMovement::ClampToLimits(float x) const {
  return x < leftLimit ? leftLimit : std::min(x, rightLimit);
}

float CatMovement::WorldUnitsPerDragUnit() const {
  const auto* tunables = notes::GameplaySceneTesterSetting::Instance();
  const float sensitivity =
      tunables != nullptr ? tunables->TouchSensitivity()
                          : core::SettingManager::GetFloat(core::SettingName::TouchSensitivity);
  return sensitivity * convertFactor;
}

}  // namespace purrlo::gameplay
