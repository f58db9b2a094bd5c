#include "driver/play_setup.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

#include "core/states/states_manager.h"
#include "core/tutorial/tutorial_steps.h"
#include "driver/simulation.h"
#include "driver/visible_nodes.h"
#include "engine/storage/preferences.h"
#include "engine/system/time.h"
#include "meta/daily_reward/daily_reward_manager.h"

namespace purrlo::driver {
namespace {

// Chart and sound load within a frame or two; a download would take longer.
constexpr double kLoadSeconds = 10;
constexpr double kTapAgainSeconds = 0.25;

// The buttons that lead home from the screens after a song, in the order that they are tried: an
// advertisement's close, the result's own, and the skip of the next-song offer or of an offered
// cat, which moves on.
constexpr std::array<std::string_view, 3> kWaysHome = {"CloseButton", "Home", "Skip"};

// Long after any run: a day that the daily reward waits for opens nothing meanwhile.
constexpr std::chrono::sys_days kFarOff = std::chrono::year(9999) / 1 / 1;

// A tappable control of that name, from the front.
bool CanTap(std::string_view name) {
  const std::vector<VisibleNode> nodes = ListVisibleNodes();
  return std::ranges::any_of(
      nodes, [name](const VisibleNode& node) { return node.isTappable && node.name == name; });
}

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
  core::TutorialSteps::SetPassTutorial(core::TutorialID::Songs);
  core::TutorialSteps::SetPassTutorial(core::TutorialID::Building);
  PutOffTheDailyReward();
}

void PutOffTheDailyReward() {
  Preferences::SetString(meta::DailyRewardManager::kNextUnlockKey, core::DateText(kFarOff));
  Preferences::Save();
}

void LetTheDailyRewardCome() {
  Preferences::Delete(meta::DailyRewardManager::kNextUnlockKey);
  Preferences::Save();
}

catalogue::SongRef FindSong(std::string_view id) {
  if (catalogue::SongRef song = catalogue::SongManager::GetSongById(id)) return song;
  const catalogue::SongList& tests = catalogue::SongManager::GetTestSongs();
  const auto found = std::ranges::find(
      tests, id, [](const catalogue::SongRef& song) { return std::string_view(song->id); });
  return found != tests.end() ? *found : nullptr;
}

bool BackHome(Simulation& game, double seconds) {
  const auto isHome = [] {
    const core::GameState state = CurrentGameState();
    return state == core::GameState::Home || state == core::GameState::ActionPhase;
  };
  const double until = Time::Now(Clock::Real) + seconds;
  while (!isHome() && Time::Now(Clock::Real) < until) {
    const auto way = std::ranges::find_if(kWaysHome, CanTap);
    if (way != kWaysHome.end()) game.Tap(*way);
    // Each screen takes its taps once its window has come in.
    game.Wait(kTapAgainSeconds);
  }
  return isHome();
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
