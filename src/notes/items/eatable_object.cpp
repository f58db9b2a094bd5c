/*
 * Carries an item through one life: InitNote gives it a note, Enable puts it in play, a bite or
 * the floor takes it out, and TryRelease announces its end and destroys the node. Three flags keep
 * the stages apart: isActive for play, floorHit for a floor crossing already seen, and isReleased
 * for an end already announced. Delayed effects belong to life_, so ForgetLife can drop them
 * before the item is used again.
 */
#include "notes/items/eatable_object.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "core/states/states_manager.h"
#include "engine/motion/tweening.h"
#include "engine/scene/node.h"
#include "notes/items/eatable_move.h"
#include "notes/spawner/last_note_hit_signifier.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;

struct NamedLayer {
  std::string_view name;
  int layer;
};

// The world's sorting layers, from the back.
constexpr std::array kSortingLayers{
    NamedLayer{"Default", 0},
    NamedLayer{EatableObject::NOTE_LAYER_NAME, 10},
};

// Only in these states does an item at the floor count for anything.
bool CountsAtFloor(GameState state) {
  return state == GameState::Playing || state == GameState::Missed ||
         state == GameState::ShowRevive;
}

}  // namespace

// The sprite and collider pointers may be null; the methods here that use them check first.
EatableObject::EatableObject(Parts parts)
    : noteScore(parts.noteScore),
      noteSprite(parts.noteSprite),
      noteSprites(std::move(parts.noteSprites)),
      delayUntilHitEffect(parts.delayUntilHitEffect),
      foodCollider(parts.foodCollider),
      notShowVFX(parts.notShowVFX) {}

int EatableObject::SortingLayer(std::string_view layerName) {
  for (const NamedLayer& named : kSortingLayers) {
    if (named.name == layerName) return named.layer;
  }
  // An unknown name falls back to 0, the same layer as "Default".
  return 0;
}

void EatableObject::OnCreate() {
  move = GetNode().Get<EatableMove>();
}

void EatableObject::OnStart() {
  if (move != nullptr) move->SetIsMovingFast(false);
}

void EatableObject::OnFrame() {
  CheckHitFloor();
}

bool EatableObject::CheckHitFloor() {
  const float y = GetNode().WorldPosition().y;
  // The comparison is strict: -3.5 has not reached the floor, -3.51 has.
  if (floorHit || !(y < kFloorLineY) || !isActive) return false;
  // Set before the state is looked at, so a crossing in a state that does not count is used up and
  // is not reported later. Enable clears it when it puts an inactive item back in play.
  floorHit = true;
  Log(fmt::format("Index = {} Hit Floor, transfomrY = {},", NoteIndex(), y) +
          fmt::format(" VFXFloor Y = {}", kFloorLineY),
      _warningLevel);
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states == nullptr || !CountsAtFloor(states->GAMESTATE())) return false;
  OnPassedFloorLine.Raise(*this);
  return true;
}

void EatableObject::InitNote(core::NoteRef data, core::CatIndex cat) {
  if (isDebug) {
    if (data == nullptr) {
      Log("Note data is null", LogLevel::Error);
    } else {
      // The old note must be logged before the assignment below replaces it.
      Log("Old note data: " + NoteText() + "\nNew Note Data: " + data->ToString(), LogLevel::Debug);
    }
  }
  // This starts a new life for the release but leaves isActive and floorHit alone; those are
  // Enable's to reset.
  noteData = std::move(data);
  isReleased = false;
  catIndex = cat;
  if (!noteSprites.empty() && noteSprite != nullptr) noteSprite->sprite = noteSprites.front();
  // The theme comes before GetNoteSprite so that an override can pick its sprite from it. Without
  // tunables the earlier theme stays, or null.
  SetupTheme();
  GetNoteSprite(catIndex);
  // Note 0 gets order 999 and note 5 gets 994, so the note that comes sooner is drawn on top.
  SetLayer(NOTE_LAYER_NAME, kTopSortingOrder - NoteIndex());
}

void EatableObject::GetNoteSprite(core::CatIndex) {
  // The base has no sprite of its own to choose, so this logs an error and keeps the first of
  // noteSprites set by InitNote.
  Log("Get called. Should override this method." + GetNode().Name(), LogLevel::Error);
}

void EatableObject::SetupTheme() {
  if (const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance()) {
    theme = &tunables->GetTheme();
  }
}

void EatableObject::OnCollidingWithCat(SpriteView&) {
  ScoreBite();
}

void EatableObject::ScoreBite() {
  OnScoreAdded.Raise(noteScore);
  // Tied to this life: if the item is reused before the delay ends, ForgetLife drops the callback,
  // which would otherwise hide the next note's sprite.
  tween::After(ThisLife(), delayUntilHitEffect, [this] { DelayedHitEffect(); });
}

void EatableObject::OnCollidingWithFLoor() {
  EndSong();
  Disable();
}

void EatableObject::TryRelease() {
  // A second call in the same life stops here, so neither the event nor the destruction is
  // repeated.
  if (!BeginRelease()) return;
  Log("Destroy Eatable note " + NoteText(), _warningLevel);
  GetNode().Destroy();
}

void EatableObject::DelayedHitEffect() {
  ShowSprite(false);
}

void EatableObject::SetLayer(std::string_view layerName, int sortingOrder) {
  if (noteSprite != nullptr) noteSprite->sorting = {SortingLayer(layerName), sortingOrder};
}

void EatableObject::IncreaseMove() {
  if (move != nullptr) move->StartFastMoving();
}

void EatableObject::Disable() {
  if (!isActive) {
    Log(fmt::format("Note {} already Disabled", NoteIndex()), _logLevel);
    return;
  }
  Log(fmt::format("Note {} disabled ", NoteIndex()), _logLevel);
  if (move != nullptr) move->SetIsMovingFast(false);
  // A long note's sprite is left as it is, here and in Enable.
  if (!IsLong()) ShowSprite(false);
  if (foodCollider != nullptr) foodCollider->SetEnabled(false);
  isActive = false;
}

void EatableObject::Enable() {
  if (isActive) {
    Log(fmt::format("Note {} already Enabled", NoteIndex()), _warningLevel);
    return;
  }
  const Vec2 position = GetNode().WorldPosition();
  Log(fmt::format("Note {} enabled, position = ({}, {}), isLong = {}, ", NoteIndex(), position.x,
                  position.y, IsLong()) +
          fmt::format("is moving fast = {}", move != nullptr && move->IsMovingFast()),
      _logLevel);
  if (!IsLong()) ShowSprite(true);
  if (foodCollider != nullptr) foodCollider->SetEnabled(true);
  // Enabling an inactive item disarms the end-of-song check, so CheckForEndSong has to be called
  // after Enable, not before.
  isCheckingEndSong = false;
  isActive = true;
  floorHit = false;
}

bool EatableObject::EndSong() {
  LastNoteHitSignifier* marker = GetNode().Get<LastNoteHitSignifier>();
  // Without a marker the flag stays armed; it is cleared only once the marker has been signalled.
  if (!isCheckingEndSong || marker == nullptr) return false;
  marker->SignifyHit();
  isCheckingEndSong = false;
  return true;
}

void EatableObject::InvokeRelease() {
  if (noteData != nullptr) OnNoteReleased.Raise(*noteData);
}

bool EatableObject::BeginRelease() {
  if (isReleased) return false;
  // Set before the event is raised, so a listener that releases the item again gets false instead
  // of a second announcement.
  isReleased = true;
  InvokeRelease();
  return true;
}

void EatableObject::TestSync() {
  if (noteData != nullptr) OnSyncTested.Raise(noteData->timeSinceMidiPlayed);
}

void EatableObject::ForgetLife() {
  // Only pending work ends here; isReleased waits for the next InitNote.
  life_.Renew();
  if (move != nullptr) move->ForgetPending();
}

void EatableObject::Log(const std::string& line, LogLevel level) const {
  GameSystem::Log(line, level);
}

std::string EatableObject::NoteText() const {
  return noteData != nullptr ? noteData->ToString() : "null";
}

int EatableObject::NoteIndex() const {
  // An item without a note reports 0, just as the note with index 0 does, so a 0 in the log can
  // mean either.
  return noteData != nullptr ? noteData->index : 0;
}

void EatableObject::ShowSprite(bool isShown) {
  // The sprite has its own child node, so hiding it leaves the item's node active and its frame
  // checks running.
  if (noteSprite != nullptr) noteSprite->GetNode().SetActive(isShown);
}

}  // namespace purrlo::notes
