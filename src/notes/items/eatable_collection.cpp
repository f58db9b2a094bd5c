/*
 * Drives the shared fall of the items hanging in one node and switches them on and off as the game
 * state changes. State changes set isMoving, and OnLateFrame moves the node only while that flag
 * is true, adding a fraction of the error that ClockError measures on one of the notes. Home and
 * Restart put the node back, release the items and, after a short real-time wait, raise
 * OnFinishReset.
 */
#include "notes/items/eatable_collection.h"

#include <cmath>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/base/enum_names.h"
#include "engine/physics/triggers.h"
#include "engine/scene/node.h"
#include "engine/system/time.h"
#include "notes/items/eatable_move.h"
#include "notes/items/eatable_object.h"
#include "notes/song/song_player.h"
#include "notes/spawner/bonus_items.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/spawner/note_heights.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;

float NoteSpeed() {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  return tunables != nullptr ? tunables->NotesMoveSpeed() : 0;
}

// Without a manager the answer is Loading, so DisableNotes goes ahead and MoveAgainNextFrame
// leaves the container still.
GameState CurrentState() {
  const core::StatesManager* states = core::StatesManager::Instance();
  return states != nullptr ? states->GAMESTATE() : GameState::Loading;
}

// A note that moves with the container alone, and so tells where the container should be.
bool FollowsContainer(const EatableObject& item) {
  const EatableMove* move = item.Move();
  return item.IsActiveNote() && item.NoteData() != nullptr && move != nullptr &&
         move->IsEatableNote() && !move->IsMovingFast() && !move->IsRewinding();
}

}  // namespace

void EatableCollection::OnCreate() {
  Register();
}

void EatableCollection::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
  // This has no effect if the rewind finishes while the state is Playing, because DisableNotes
  // returns early then.
  Follow(SongPlayer::OnRewindFinish, [this] { DisableNotes(); });
}

void EatableCollection::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Home:
      isMoving = false;
      GetNode().SetPosition({0, 0});
      ResetNotes();
      break;
    case GameState::Restart:
      GetNode().SetPosition({0, 0});
      ResetNotes();
      break;
    case GameState::ActionPhase:
    case GameState::Complete:
    case GameState::Failed:
      isMoving = false;
      DisableNotes();
      break;
    case GameState::Playing:
      isMoving = true;
      EnableCoin();
      break;
    // Resume brings back the coins but leaves isMoving alone; the fall starts again with Playing.
    case GameState::Resume:
      EnableCoin();
      break;
    case GameState::Paused:
      DisableCoin();
      isMoving = false;
      break;
    default:
      isMoving = false;
      break;
  }
}

void EatableCollection::EnableNotes() {
  GameSystem::Log("Enable obj", LogLevel::Warning);
  for (Node* child : GetNode().Children()) {
    // The node is woken first, because Enable changes the item's own flags, sprite and collider
    // but not the activity of its node.
    if (!child->IsActiveSelf()) child->SetActive(true);
    if (auto* item = child->Get<EatableObject>()) item->Enable();
  }
}

void EatableCollection::DisableNotes() {
  if (CurrentState() == GameState::Playing) return;
  GameSystem::Log("Disable obj", LogLevel::Warning);
  for (Node* child : GetNode().Children()) {
    if (auto* item = child->Get<EatableObject>()) item->Disable();
  }
}

void EatableCollection::ResetNotes() {
  // The items are gathered before any is released: TryRelease can destroy a node, and that could
  // change the list of children during the walk.
  std::vector<EatableObject*> items;
  for (Node* child : GetNode().Children()) {
    if (auto* item = child->Get<EatableObject>()) items.push_back(item);
  }
  for (EatableObject* item : items) item->TryRelease();
  GameSystem::Log(GetNode().Name() + " finish reset in " + std::string(NameOf(CurrentState())),
                  LogLevel::Warning);
  // The routine is static and hosted by GameSystem, so its wait uses nothing of this container.
  GameSystem::Host(RaiseFinishReset());
}

Routine EatableCollection::RaiseFinishReset() {
  co_await RealSeconds(TimeFromFinishResetToGenerateNotes);
  OnFinishReset.Raise();
}

void EatableCollection::EnableCoin() {
  for (Node* child : GetNode().Children()) {
    if (auto* pattern = child->Get<CoinPatternFace>()) pattern->Enable();
  }
}

void EatableCollection::DisableCoin() {
  for (Node* child : GetNode().Children()) {
    if (auto* pattern = child->Get<CoinPatternFace>()) pattern->Disable();
  }
}

void EatableCollection::ResetPosition() {
  GetNode().SetWorldPosition(originalPosition);
  // The jump is not a fall, so the triggers must forget the motion below this node, as they do
  // after the jumps in EatableMove.
  Triggers::ForgetMotionBelow(GetNode());
}

void EatableCollection::OnEndlessModeCoroutineStarted() {
  isMoving = false;
  ResetPosition();
  StartRoutine(MoveAgainNextFrame(*this));
}

Routine EatableCollection::MoveAgainNextFrame(Ref<EatableCollection> collection) {
  co_await NextFrame();
  // A frame has passed, so the container may be gone and the game may have left Playing; both are
  // checked again before it moves.
  if (!collection) co_return;
  if (CurrentState() == GameState::Playing) collection->isMoving = true;
}

void EatableCollection::OnLateFrame() {
  if (!isMoving) return;
  Node& node = GetNode();
  const float delta = Time::SmoothDelta();
  // The share of the error removed depends on elapsed time, not on the frame count. A frame of
  // 0.05 s closes 1 - e^-1, about 63%, and one of 1/60 s about 28%.
  Vec2 position = node.WorldPosition() - Vec2(0, NoteSpeed() * delta);
  // Frame time alone slides off the music after a hitch or with a device that runs fast.
  const float ease = 1 - std::exp(-Time::Delta() / kClockEaseSeconds);
  position.y += ClockError() * ease;
  node.SetWorldPosition(position);
}

// A positive result means that the container is too low. At speed 10 with a frame of 0.02 s, a
// note at 5.3 that is expected at 5.0 gives 5.0 - (5.3 - 0.2) = -0.1, so the container is eased
// down.
float EatableCollection::ClockError() const {
  const SongPlayer* player = SongPlayer::Instance();
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  if (player == nullptr || tunables == nullptr || player->IsDuringRewind()) return 0;
  if (player->IsDuringDelay() || player->IsDuringEndlessModeBreak()) return 0;
  // The sound has played out, and its clock stands still while the coins and the end-of-song
  // marker still fall behind the last note.
  if (player->GetSongTime() >= player->ClipLength() - kSoundEndToleranceSeconds) return 0;
  // The notes share the container's motion, so the first one within the limit decides. At speed 10
  // the limit is 5 units; a note farther off is passed over and the next is tried.
  for (const Node* child : GetNode().ActiveChildren()) {
    const auto* item = child->Get<EatableObject>();
    if (item == nullptr || !FollowsContainer(*item)) continue;
    const float expected = GetNotePositionYAtSongTime(
        *item->NoteData(), tunables->GetSyncPositionY(), player->GetSongTime(),
        player->CurAudioPitch(), GameplaySceneTesterSetting::Latency());
    // Where it stands after this frame's step, which has not moved it yet.
    const float step = NoteSpeed() * Time::SmoothDelta();
    const float error = expected - (child->WorldPosition().y - step);
    // Farther than any hitch takes it: the item was put there on purpose.
    if (std::abs(error) <= kMostTrustedErrorSeconds * NoteSpeed()) return error;
  }
  return 0;
}

}  // namespace purrlo::notes
