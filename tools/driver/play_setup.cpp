#include "driver/play_setup.h"

#include <algorithm>
#include <optional>

#include "core/states/states_manager.h"
#include "core/tutorial/tutorial_steps.h"
#include "driver/simulation.h"
#include "engine/storage/preferences.h"

namespace purrlo::driver {
namespace {

// Chart and sound load within a frame or two; a download would take longer.
constexpr double kLoadSeconds = 10;

}  // namespace

core::GameState CurrentGameState() {
  const core::StatesManager* states = core::StatesManager::Instance();
  return states != nullptr ? states->GAMESTATE() : core::GameState::Loading;
}

bool WaitForState(Simulation& game, core::GameState state, double seconds) {
  return game.WaitUntil([state] { return CurrentGameState() == state; }, seconds);
}

void PassTheIntroductions() {
  Preferences::SetInt("TutorialPassed", 1);
  core::TutorialSteps::SetPassTutorial(core::TutorialID::Skins);
  Preferences::Save();
}

catalogue::SongRef FindSong(std::string_view id) {
  if (catalogue::SongRef song = catalogue::SongManager::GetSongById(id)) return song;
  const catalogue::SongList& tests = catalogue::SongManager::GetTestSongs();
  const auto found = std::ranges::find(
      tests, id, [](const catalogue::SongRef& song) { return std::string_view(song->id); });
  return found != tests.end() ? *found : nullptr;
}

bool LoadForPlay(Simulation& game, const catalogue::SongRef& song) {
  if (!song) return false;
  catalogue::SongManager::SetCurrentSong(song);
  std::optional<bool> loaded;
  catalogue::SongManager::LoadSongForPlaying(
      song, [&loaded](bool isLoaded) { loaded = isLoaded; }, false, true);
  game.WaitUntil([&loaded] { return loaded.has_value(); }, kLoadSeconds);
  return loaded == true;
}

}  // namespace purrlo::driver
