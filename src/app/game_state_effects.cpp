#include "app/game_state_effects.h"

#include "gameplay/lives/booster_extra_hearts.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "notes/items/eatable_collection.h"
#include "notes/song/song_player.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/game_facts.h"

namespace purrlo::app {

using services::AdsLocation;
using services::AnalyticsManager;

namespace {

// Each play before a Home or a Restart starts at the song's own speed.
void ResetEndlessMode() {
  if (notes::SongPlayer* player = notes::SongPlayer::Instance()) {
    player->ResetEndlessModeSettingOnHomeAndRestart();
  }
}

}  // namespace

void GameStateEffects::BeforeHome(bool resetGame, core::GameState from) {
  // Coming back from a menu screen restarts the wait before a menu's advertisement.
  if (!resetGame) services::AdsManager::ResetLastFsImpressionFromScreen();
  ResetEndlessMode();
  // Leaving a song for Home ends the extra hearts; a menu screen keeps them.
  if (auto* booster = gameplay::BoosterExtraHearts::Instance()) booster->SetupBoosterOnHome(from);
}

void GameStateEffects::AfterHome(bool resetGame) {
  const bool isTutorial = services::GameFacts::Current().IsTutorial();
  AnalyticsManager::SetSongParams(services::SongLocation::home, isTutorial
                                                                    ? services::PlayType::tutorial
                                                                    : services::PlayType::home);
  AnalyticsManager::SetAdLocation(AdsLocation::home);
  // The next song starts with every life.
  if (!resetGame) return;
  if (auto* manager = gameplay::GameplaySceneManager::Instance()) manager->ResetGame();
}

void GameStateEffects::AfterActionPhase() {
  AnalyticsManager::SendFnEvent(services::FnEvent::fn_song_ap);
}

void GameStateEffects::AfterPlaying() {
  AnalyticsManager::SetAdLocation(AdsLocation::gameplay);
  // What a rewind hid while the game waited for the player shows again.
  if (auto* notes = notes::EatableCollection::Instance()) notes->EnableNotes();
}

void GameStateEffects::BeforeRestart() {
  ResetEndlessMode();
}

double GameStateEffects::PlayingTime() {
  const notes::SongPlayer* player = notes::SongPlayer::Instance();
  return player != nullptr ? player->SongTimeDuringPlaying() : 0;
}

double GameStateEffects::AudioTime() {
  const notes::SongPlayer* player = notes::SongPlayer::Instance();
  return player != nullptr ? player->GetSongTime() : 0;
}

void GameStateEffects::OnSongEnd() {
  AnalyticsManager::SongEnd();
}

int GameStateEffects::LivesLeft() {
  const gameplay::GameplaySceneManager* manager = gameplay::GameplaySceneManager::Instance();
  return manager != nullptr ? manager->CurrentLifes() : 0;
}

}  // namespace purrlo::app
