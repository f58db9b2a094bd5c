/*
 * Moves a single item on top of its container's motion: a fast fall advanced in OnLateFrame, a
 * rewind run by a tween, and a height check against the song clock. isMovingFast and isRewinding
 * tell the container which items not to measure itself by, while isResync and alreadySyncedOnce
 * gate the check. GetVars must have found the FallingItem first, since without it a rewind is
 * logged as an error and a resync does nothing. The tween and the resync delay hang on pending_,
 * which ForgetPending renews between lives.
 */
#include "notes/items/eatable_move.h"

#include <fmt/core.h>

#include <cmath>
#include <exception>

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/motion/tweening.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"
#include "engine/system/time.h"
#include "notes/items/falling_item.h"
#include "notes/song/song_player.h"
#include "notes/spawner/note_heights.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;

// The fast-fall trace begins this many seconds after the item's first frame.
constexpr float kTraceDelaySeconds = 1;

}  // namespace

EatableMove::EatableMove() : EatableMove(Setup{}) {}

float EatableMove::NoteSpeed() {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  return tunables != nullptr ? tunables->NotesMoveSpeed() : 0;
}

void EatableMove::OnCreate() {
  // The setting is read once, at creation, so a later change does not reach this item. A setting
  // of 2 gives 2 * 50 = 100 units a second gained each second.
  speedAccelerator = static_cast<float>(core::SettingManager::GetInt(
                         core::SettingName::MissedNoteSpeedAccelerator)) *
                     kAcceleratorPerSettingStep;
}

void EatableMove::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
}

void EatableMove::OnStart() {
  GetVars();
}

void EatableMove::GetVars() {
  eatable = GetNode().Get<FallingItem>();
  // The tolerance is travel time turned into distance: 0.03 s at speed 10 is 0.3 units. It is not
  // updated when the note speed changes, unless GetVars runs again.
  epsilonDistance = epsilonTime * NoteSpeed();
  isMovingFast = false;
}

void EatableMove::StartFastMoving() {
  isMovingFast = true;
  // The fast fall is added to the container's own, so at note speed 10 under a moving container
  // the item starts at 20 units a second on screen.
  moveFastSpeed = NoteSpeed();
  if (isEatableNote && eatable != nullptr && eatable->NoteData() != nullptr) {
    OnNoteMoveFast.Raise(*eatable->NoteData());
  }
}

// A note at 12000 ms with the song rewound to 10 s has 2 s to go. With pitch 1, 0.5 s added, no
// latency, speed 10 and the sync bar at -2, the target is 2.5 * 10 - 2 = 23. A missing note is
// logged and leaves the item where it is.
void EatableMove::StartRewinding(float rewindDuration, float rewindPosition, float syncBarY,
                                 float movespeed, float addedTime) {
  isMovingFast = false;
  try {
    if (eatable == nullptr || eatable->NoteData() == nullptr) {
      throw std::runtime_error("the item has no note");
    }
    const SongPlayer* player = SongPlayer::Instance();
    const float pitch = player != nullptr ? player->CurAudioPitch() : 1;
    // As high as the spawner puts a note: the travel until its time, plus the latency.
    const double seconds = eatable->NoteData()->timeSinceMidiPlayed / 1000 - rewindPosition;
    const float targetY =
        (static_cast<float>(seconds) / pitch + addedTime + GameplaySceneTesterSetting::Latency()) *
            movespeed +
        syncBarY;
    Node& node = GetNode();
    isRewinding = true;
    // The tween works on world height, so the container's position does not enter the target, and
    // x is read afresh at each step to keep sideways placement.
    tween::To(
        pending_, targetY, rewindDuration, [&node] { return node.WorldPosition().y; },
        [&node](float y) {
          node.SetWorldPosition({node.WorldPosition().x, y});
          Triggers::ForgetMotionBelow(node);
        })
        .RealTime()
        .OnComplete([this] { isRewinding = false; });
  } catch (const std::exception& error) {
    isRewinding = false;
    GameSystem::Log(std::string("Check exceptions here\n") + error.what(), LogLevel::Error);
  }
}

void EatableMove::DelaySyncFor(float sec) {
  isResync = false;
  // Real time is used, so the delay runs on through a game pause.
  tween::After(pending_, sec, [this] { isResync = true; }).RealTime();
}

void EatableMove::ForgetPending() {
  pending_.Renew();
  // Cleared here rather than left to the tween's OnComplete, since the renewed scope has just
  // ended that tween.
  isRewinding = false;
  // A new life checks its height afresh.
  alreadySyncedOnce = false;
  timeSinceLastResync = 0;
  isResync = true;
}

void EatableMove::ForceResync() {
  if (!isEatableNote || eatable == nullptr || eatable->NoteData() == nullptr) return;
  const SongPlayer* player = SongPlayer::Instance();
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  if (player == nullptr || tunables == nullptr) return;
  timeSinceLastResync = 0;
  const float expected = GetNotePositionYAtSongTime(
      *eatable->NoteData(), tunables->GetSyncPositionY(), player->GetSongTime(),
      player->CurAudioPitch(), GameplaySceneTesterSetting::Latency());
  Node& node = GetNode();
  const float distance = std::abs(expected - node.WorldPosition().y);
  // Within tolerance the item is not marked as synced, so CheckResync tries again after the next
  // interval. Beyond it the resync is counted and marked, but the item is moved only with isDebug.
  if (distance <= epsilonDistance) return;
  if (isDebug) {
    GameSystem::Log(
        fmt::format("{} resync with distance = {}", eatable->NoteData()->index, distance),
        LogLevel::Verbose);
    node.SetWorldPosition({node.WorldPosition().x, expected});
    Triggers::ForgetMotionBelow(node);
  }
  resync_count += 1;
  alreadySyncedOnce = true;
}

void EatableMove::OnLateFrame() {
  const core::StatesManager* states = core::StatesManager::Instance();
  // A pause stops the resync checks but not a fast fall already under way.
  if (states != nullptr && states->IsGamePaused() && !isMovingFast) return;
  Node& node = GetNode();
  // This runs before CheckResync in the same frame, so a delay that ends while the item is below
  // the line cannot bring the check back.
  if (node.WorldPosition().y < screenTopY) isResync = false;
  const float delta = Time::SmoothDelta();
  if (isMovingFast) {
    UpdateFastFall(delta);
    node.SetPosition(node.Position() - Vec2(0, moveFastSpeed * delta));
  }
  CheckResync(Time::Delta());
  if (isDebug) TraceFastFall(Time::Delta());
}

void EatableMove::UpdateFastFall(float delta) {
  // While the item touches a cat it keeps its present speed and gains none.
  if (eatable != nullptr && eatable->IsHittingCat()) return;
  const float speed = NoteSpeed();
  if (moveFastSpeed < speed) {
    moveFastSpeed = speed;
  } else {
    // With speed 10, a gain of 100 and frames of 0.02 s, the speed goes 10, 12, 14.
    moveFastSpeed += speedAccelerator * delta;
  }
}

void EatableMove::CheckResync(float delta) {
  if (!isResync || alreadySyncedOnce) return;
  // A note parked in its pool, or missed, is nowhere the clock puts it, and on purpose.
  if (eatable != nullptr && !eatable->IsActiveNote()) return;
  // Time adds up even while the conditions below fail, so the first frame that meets them can
  // check at once.
  timeSinceLastResync += delta;
  if (timeSinceLastResync < syncInterval || isMovingFast) return;
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states == nullptr || states->GAMESTATE() != GameState::Playing) return;
  const SongPlayer* player = SongPlayer::Instance();
  if (player == nullptr || player->GetSongTime() <= kEarliestResyncSongTime) return;
  ForceResync();
}

void EatableMove::TraceFastFall(float delta) {
  // This counts from the first traced frame of the component and is not reset for a pooled item's
  // next life.
  sinceStart += delta;
  if (sinceStart < kTraceDelaySeconds || !isMovingFast) return;
  sinceTrace += delta;
  if (sinceTrace < syncInterval) return;
  sinceTrace = 0;
  const std::string note = eatable != nullptr && eatable->NoteData() != nullptr
                               ? eatable->NoteData()->ToString()
                               : "null";
  GameSystem::Log("MOVING FASTTTT " + note, LogLevel::Verbose);
}

void EatableMove::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::ActionPhase:
    case GameState::Revive:
    case GameState::Restart:
      // The item may be checked again, but not until ForgetPending or the end of a DelaySyncFor
      // sets isResync.
      alreadySyncedOnce = false;
      isResync = false;
      isMovingFast = false;
      break;
    // A missed item goes on falling fast through these states and so can still reach the floor.
    case GameState::Missed:
    case GameState::ShowRevive:
      break;
    default:
      isMovingFast = false;
      break;
  }
}

}  // namespace purrlo::notes
