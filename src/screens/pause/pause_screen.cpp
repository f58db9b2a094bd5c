/*
 * Turns button clicks, the back key and a deep link into changes of the game's state, and keeps
 * the window in step with them. Show adds the back-key listener and Hide removes it, so each Show
 * needs its Hide. Resuming hides the window before the state changes, while the ways home ask for
 * the change first.
 */
#include "screens/pause/pause_screen.h"

#include "catalogue/song_manager.h"
#include "core/states/states_manager.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::screens {
namespace {

using catalogue::SongManager;
using core::ButtonID;
using core::GameState;
using core::StatesManager;

}  // namespace

void PauseScreen::OnActivate() {
  Follow(buttonManager_->OnButtonClicked, [this](ButtonID id) { OnButtonClicked(id); });
  Follow(services::DeepLinkManager::onDeepLinkSong,
         [this](const core::SongInfo& song) { OnDeepLinkSong(song); });
}

void PauseScreen::OnButtonClicked(ButtonID id) {
  if (id == ButtonID::Resume) OnResumeClick();
  if (id == ButtonID::Home) OnHomeClick();
}

void PauseScreen::Show() {
  GetNode().SetActive(true);
  core::BackPressHandler::AddListener(*this, *this);
  buttonManager_->ResetClicks();
  window_->SetOn(true);
}

void PauseScreen::Hide() {
  core::BackPressHandler::RemoveListener(*this);
  window_->SetOn(false);
}

void PauseScreen::OnResumeClick() {
  Hide();
  if (StatesManager* states = StatesManager::Instance()) states->ChangeToResume();
}

bool PauseScreen::OnBackPress() {
  OnResumeClick();
  return false;
}

void PauseScreen::OnHomeClick() {
  StatesManager* states = StatesManager::Instance();
  // If the change home is refused, the window stays up with its listener, and the tutorial is not
  // marked as finished.
  if (states == nullptr || !states->ChangeToHome(true)) return;
  Hide();
  // A player who leaves the tutorial song has seen enough of it.
  SongManager::FinishTutorial();
}

void PauseScreen::OnDeepLinkSong(const core::SongInfo& song) {
  StatesManager* states = StatesManager::Instance();
  if (states == nullptr || states->GAMESTATE() != GameState::Paused) return;
  // Only the link's id is used: the song that becomes current is the catalogue's own entry.
  SongManager::SetCurrentSong(SongManager::GetSongById(song.id));
  states->ChangeToHome(true);
  Hide();
}

}  // namespace purrlo::screens
