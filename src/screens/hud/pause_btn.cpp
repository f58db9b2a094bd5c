#include "screens/hud/pause_btn.h"

#include "core/states/states_manager.h"
#include "notes/song/song_player.h"

namespace purrlo::screens {
namespace {

using core::GameState;
using notes::SongPlayer;

// The start delay runs before the sound does, and a pause there would have nothing to hold.
bool HasSoundStarted() {
  const SongPlayer* player = SongPlayer::Instance();
  return player != nullptr && player->GetSongTime() > 0;
}

}  // namespace

void PauseBtn::OnStart() {
  if (btn) btn->OnClick.Listen(*this, [this](core::ButtonID) { OnPauseButtonClicked(); });
}

void PauseBtn::OnActivate() {
  Follow(SongPlayer::OnSongEnd, [this] { OnSongEnd(); });
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
}

void PauseBtn::OnPauseButtonClicked() {
  if (SongPlayer::IS_WATING_FOR_SONG_END || !HasSoundStarted()) return;
  core::StatesManager* states = core::StatesManager::Instance();
  if (states == nullptr || !states->PauseGame(false)) return;
  // The tutorial song takes no pause: it has gone on already, and has no window to show.
  if (states->GAMESTATE() != GameState::Paused) return;
  SetPauseWindow(true);
}

void PauseBtn::OnSongEnd() {
  SetInteractable(false);
}

void PauseBtn::OnGameStateChanged(GameState state) {
  switch (state) {
    case GameState::Home:
    case GameState::ActionPhase:
    case GameState::Revive:
    case GameState::Restart:
      SetPauseWindow(false);
      break;
    case GameState::Playing:
      SetInteractable(true);
      break;
    default:
      break;
  }
}

void PauseBtn::SetPauseWindow(bool isOn) const {
  if (PauseWindow) PauseWindow(isOn);
}

void PauseBtn::SetInteractable(bool isInteractable) const {
  if (btn) btn->SetInteractable(isInteractable);
}

}  // namespace purrlo::screens
