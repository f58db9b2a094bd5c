/*
 * Runs the tutorial song's two messages from game events. Entering play brings up the first. Once
 * the song's reported time reaches the tutorial's duration, the second comes up, and its callback
 * hides the line and raises OnTutorialFinish. The two flags in the per-run state let each message
 * come once.
 */
#include "screens/tutorial/tutorial_manager.h"

#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/base/per_run.h"
#include "notes/song/song_player.h"

namespace purrlo::screens {
namespace {

using core::GameState;

constexpr const char* kStartKey = "tutorial_song_start";
constexpr const char* kPraiseKey = "tutorial_song_praise";

// For the whole run, so that a scene made again, as after the settings, says neither twice.
struct State {
  bool tutorialStarted = false;
  bool tutorialCompleted = false;
};
PerRun<State> state;

}  // namespace

bool TutorialManager::IsPlayingTutorial() {
  return catalogue::SongManager::IsTutorialSong();
}

void TutorialManager::OnCreate() {
  if (Register() && message) message->SetHidden();
}

void TutorialManager::OnActivate() {
  tutorialDuration = core::SettingManager::GetFloat(core::SettingName::TutorialDuration);
  Follow(core::StatesManager::OnGameStateChanged, [this](GameState gameState) {
    if (gameState == GameState::Playing) OnPlaying();
  });
  Follow(notes::SongPlayer::OnSongPlaying, [this](float played) { OnSongPlaying(played); });
}

void TutorialManager::OnPlaying() {
  if (!IsPlayingTutorial() || state->tutorialStarted || !message) return;
  state->tutorialStarted = true;
  message->Show(kStartKey);
}

void TutorialManager::OnSongPlaying(float playedSeconds) {
  if (!state->tutorialStarted || state->tutorialCompleted || !IsPlayingTutorial()) return;
  // With a tutorialDuration of 10, a report of 9.9 returns here and one of 10.1 goes on to the
  // praise.
  if (playedSeconds < tutorialDuration || !message) return;
  // Set before the praise shows, since later reports of the song's time would otherwise show it
  // again.
  state->tutorialCompleted = true;
  message->Show(kPraiseKey, [this] { Finish(); });
}

void TutorialManager::Finish() {
  if (message) message->Hide();
  OnTutorialFinish.Raise();
}

}  // namespace purrlo::screens
