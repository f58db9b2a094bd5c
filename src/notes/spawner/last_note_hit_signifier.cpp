/*
 * Decides whether an arrival may end the song, with two flags: one says the signal may be given,
 * the other that it has been. Game states, the end of a rewind and a stopped end-of-song wait set
 * the flags, and SignifyHit reads them before it raises the event.
 */
#include "notes/spawner/last_note_hit_signifier.h"

#include <fmt/core.h>

#include <string>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "notes/items/falling_item.h"
#include "notes/song/song_player.h"

namespace purrlo::notes {
namespace {

using core::GameState;
using core::GameSystem;
using core::LogLevel;

// Without a states manager this answers Loading, which leaves both flags as they are in
// OnGameStateChanged.
GameState CurrentState() {
  const core::StatesManager* states = core::StatesManager::Instance();
  return states != nullptr ? states->GAMESTATE() : GameState::Loading;
}

}  // namespace

void LastNoteHitSignifier::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
  Follow(SongPlayer::OnRewindFinish, [this] { canEndSong = true; });
  // The wait was called off after the signal was given, so the current state is applied again: in
  // Playing that clears the hit and the signal can be given a second time.
  Follow(SongPlayer::OnEndSongCoroutineStopped, [this] { OnGameStateChanged(CurrentState()); });
}

void LastNoteHitSignifier::OnStart() {
  eatable = GetNode().Get<FallingItem>();
  if (eatable == nullptr) GameSystem::Log("Missing Eatable Obj", LogLevel::Error);
}

void LastNoteHitSignifier::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Home:
    case GameState::ActionPhase:
    case GameState::Missed:
    case GameState::ShowRevive:
    case GameState::Continue:
    case GameState::Resume:
    case GameState::Revive:
    case GameState::Restart:
      hit = false;
      canEndSong = false;
      break;
    case GameState::Playing:
      hit = false;
      canEndSong = true;
      break;
    // States not listed keep the flags, so passing through one neither arms nor disarms the item.
    default:
      break;
  }
}

void LastNoteHitSignifier::SignifyHit() {
  const std::string note =
      eatable != nullptr && eatable->NoteData() != nullptr ? eatable->NoteData()->ToString() : "";
  GameSystem::Log(
      fmt::format("In Last Note Signify hit. Hit = {}, can end song = {}", hit, canEndSong) +
          "\nNote: " + note,
      LogLevel::Warning);
  if (hit) {
    GameSystem::Log("Already Hit, cannot end song.", LogLevel::Warning);
    return;
  }
  if (!canEndSong) return;
  const GameState state = CurrentState();
  if (state != GameState::Playing) {
    GameSystem::Log("Cannot end song in " + std::string(NameOf(state)), LogLevel::Error);
  }
  GameSystem::Log(
      GetNode().Name() + " Last note hit the bar. Signify Last Note Hit to Purrlo_SongPlayer.",
      LogLevel::Warning);
  // Set before the event goes out, so a handler that leads back into SignifyHit is turned away.
  hit = true;
  OnLastNoteHitSignifierComponentHitCat.Raise();
}

void LastNoteHitSignifier::Reset() {
  hit = false;
  canEndSong = false;
}

}  // namespace purrlo::notes
