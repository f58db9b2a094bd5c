/*
 * Plays one seeded run of the game against a faulty server and faulty ads, checking after the
 * steps that nothing the player has earned has gone from the disk. RunMonkey builds a Run, whose
 * Go prepares the folder and the game, lets the careless player act until the time is up or a
 * failure is noted, then drives home, plays a song and checks once more after a restart. The seed
 * settles the server's answers, the configuration, the ads and the default screen, so the same
 * setup makes the same choices. The saved preferences of the previous check are the baseline for
 * the next one.
 */
#include "monkey/monkey_run.h"

#include <fmt/core.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/game.h"
#include "core/tutorial/tutorial_steps.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/outside/ads.h"
#include "engine/storage/preferences.h"
#include "monkey/careless_player.h"
#include "monkey/crash_note.h"
#include "monkey/flaky_ads.h"
#include "monkey/flaky_server.h"
#include "monkey/ledger.h"
#include "monkey/way_home.h"
#include "screens/promotions/house_promotions.h"

namespace purrlo::monkey {
namespace {

using engine::PreferenceValues;

// What a player in the middle of the game has: enough to buy a little, and some of it bought,
// the tower's introduction among it, since its first floor is decorated.
void SeedMidGame(bool isAdmin) {
  driver::PassTheIntroductions();
  using core::TutorialID;
  for (const TutorialID step : {TutorialID::DecorationSlot, TutorialID::CharacterSlot,
                                TutorialID::BuildingReward, TutorialID::SelectCharacter,
                                TutorialID::SelectDecoration, TutorialID::FinishBuildingTutorial}) {
    core::TutorialSteps::SetPassTutorial(step);
  }
  const std::vector<std::pair<std::string, int>> owned = {
      {"Survey passed", 1},
      {"eventCount.song_result", 3},
      {"currency.Coin", 4000},
      {"total_star", 12},
      {"song_highscore_milk_and_cookies", 1800},
      {"song_highSTARscore_milk_and_cookies", 3},
      {"song_highscore_ode_to_joy", 1200},
      {"song_highSTARscore_ode_to_joy", 2},
      {"songUnlocked.sardine_samba", 1},
      {"itemUnlocked.Yellow_Cat", 1},
      {"itemUnlocked.Cat1_Grey", 1},
      {"itemUnlocked.Candy", 1},
      {"itemUnlocked.F01_VelvetCushion", 1},
  };
  for (const auto& [key, value] : owned) Preferences::SetInt(key, value);
  if (isAdmin) Preferences::SetInt("AdminMode", 1);
  Preferences::SetString("decorationSlot.F01_Cushion", "F01_VelvetCushion");
  // The ledger reads the disk, so the seeded values must be committed before the first baseline is
  // taken.
  if (!Preferences::Commit()) throw std::runtime_error("the player's data cannot be seeded");
}

// A configuration that brings a new song, whose files the server then fails to give.
std::string ConfigWithANewSong(const FlakyServer& server) {
  const nlohmann::json song = {
      {"id", "sunbeam_nap"},
      {"index", 12},
      {"name", "Sunbeam Nap"},
      {"category", "Purrlocats"},
      {"level", "Easy"},
      {"unlockType", "Free"},
      {"price", 0},
      {"fileData", server.Url("/songs/sunbeam_nap.mid")},
      {"fileAudio", server.Url("/songs/sunbeam_nap.mp3")},
      {"filePreview", server.Url("/songs/sunbeam_nap_preview.mp3")},
      {"cover", "sunbeam_nap"},
      {"offlineData", false},
      {"offlineAudio", false},
      {"enabled", true},
  };
  // The braces around the song make a list of one: {"song_control": {"newSongs": [song]}}.
  return nlohmann::json{{"song_control", {{"newSongs", {song}}}}}.dump();
}

// Remote configuration and the Chinese fonts come from a server that lets them down.
std::filesystem::path WriteSettings(const std::filesystem::path& folder,
                                    const FlakyServer& server) {
  const nlohmann::json settings = {
      {"remoteConfigUrl", server.Url(FlakyServer::kConfigPath)},
      {"timeServer", ""},
      {"assetUrls", {{"fonts/NotoSansCJK-Bold.ttc", server.Url("/fonts/cjk.ttc")}}},
  };
  std::filesystem::path file = folder / "settings.json";
  // The temporary stream closes at the end of this statement, so the settings are on the disk
  // before their path is handed to the game.
  std::ofstream(file) << settings.dump();
  return file;
}

// Halving the seed gives neighbours the same screen: seed 1 gets 540x960, seeds 2 and 3 get
// 540x1200, 4 and 5 get 768x1024, and 6 starts over.
Vec2 ScreenFor(std::uint64_t seed) {
  constexpr std::array<Vec2, 3> kScreens = {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)};
  return kScreens.at(seed / 2 % kScreens.size());
}

// The seed chooses how the server fails, and whether it serves a configuration with a new song.
FlakyServer::Answer AnswerFor(std::uint64_t seed) {
  return static_cast<FlakyServer::Answer>(seed % FlakyServer::kAnswers);
}

// The choice changes only once every kAnswers seeds, so 2 * kAnswers seeds in a row pair each
// answer with both cases. The first kAnswers seeds, from 0, get an empty function.
std::function<std::string(const FlakyServer&)> ConfigFor(std::uint64_t seed) {
  if ((seed / FlakyServer::kAnswers) % 2 == 0) return {};
  return ConfigWithANewSong;
}

class Run {
 public:
  explicit Run(const RunSetup& setup);
  RunReport Go();

 private:
  driver::SimulationSetup SimulationFor(const std::filesystem::path& settings);
  // Empty when the books hold.
  std::string CheckTheBooks(std::string_view step);
  void Fail(std::string_view step, std::string_view what);

  RunSetup setup_;
  std::filesystem::path data_;
  FlakyServer server_;
  Ledger ledger_;
  // What the disk held at the last check; Losses compares against it.
  PreferenceValues saved_;
  RunReport report_;
};

Run::Run(const RunSetup& setup)
    : setup_(setup),
      data_(setup.folder / "data"),
      server_(AnswerFor(setup.seed), ConfigFor(setup.seed)) {}

driver::SimulationSetup Run::SimulationFor(const std::filesystem::path& settings) {
  driver::SimulationSetup simulation;
  simulation.engine.seed = setup_.seed;
  simulation.engine.dataFolder = data_;
  simulation.engine.configFile = settings;
  simulation.engine.device.SetScreen(setup_.screen.value_or(ScreenFor(setup_.seed)));
  const std::uint64_t adSeed = setup_.seed * 7919 + 17;
  // The counter lives in the closure and gives each launch other ad faults: seed 1 starts at 7919
  // + 17 = 7936, and its next launch takes 7937. The ads are set after LaunchGame, so that they
  // are the ones in use once the launch is over.
  simulation.launch = [adSeed, launches = 0]() mutable {
    app::LaunchGame();
    Ads::Use(std::make_unique<FlakyAds>(std::make_unique<screens::HousePromotions>(),
                                        adSeed + launches++, FlakyAds::Faults{}));
  };
  return simulation;
}

std::string Run::CheckTheBooks(std::string_view step) {
  PreferenceValues now = Ledger::ReadSaved(data_);
  const std::vector<std::string> losses = ledger_.Losses(saved_, now);
  // The baseline moves on even when something was lost, so each check covers only what happened
  // since the one before.
  saved_ = std::move(now);
  if (losses.empty()) return {};
  std::string what = fmt::format("after {}:", step);
  for (const std::string& loss : losses) what += " " + loss + ";";
  return what;
}

// Keeps the first failure and ignores later ones. It doesn't stop the run itself: Go looks at the
// report.
void Run::Fail(std::string_view step, std::string_view what) {
  if (!report_.failure.empty()) return;
  report_.failure = fmt::format("{} player, seed {}, step {} ({}): {}", NameOf(setup_.kind),
                                setup_.seed, report_.steps, step, what);
}

RunReport Run::Go() {
  // Only what the run itself writes there, whatever else the folder holds.
  std::filesystem::remove_all(data_);
  // The settings file goes into this folder, and opening a stream doesn't create one.
  std::filesystem::create_directories(setup_.folder);
  driver::Simulation game(SimulationFor(WriteSettings(setup_.folder, server_)));
  if (setup_.kind != PlayerKind::New) SeedMidGame(setup_.kind == PlayerKind::Admin);
  // Read after the seeding, so that the first step is already held to what the player was given.
  saved_ = Ledger::ReadSaved(data_);
  CarelessPlayer player(game, setup_.seed, setup_.kind == PlayerKind::Admin);

  // The time is looked at only between steps, so the last step may run past it.
  while (report_.seconds < setup_.seconds && report_.failure.empty()) {
    ++report_.steps;
    // Told before the step is taken, so that a crash or an exception within it is put down to this
    // step.
    CrashNote::Tell(fmt::format("{} player, seed {}, step {}", NameOf(setup_.kind), setup_.seed,
                                report_.steps));
    const std::string step = player.Act();
    if (setup_.isTraced) {
      fmt::print(stderr, "{} {}: {}\n", report_.steps, step,
                 static_cast<int>(driver::CurrentGameState()));
    }
    report_.seconds += player.LastSeconds();
    if (step.starts_with("restart")) ++report_.restarts;
    // A game that has quit is started again before the books are checked, so play can go on.
    if (game.HasQuit()) {
      game.Restart();
      ++report_.restarts;
    }
    if (player.HasResetProgress()) {
      // A reset takes away progress on purpose, so what is left becomes the new baseline instead
      // of a loss.
      saved_ = Ledger::ReadSaved(data_);
      continue;
    }
    if (std::string lost = CheckTheBooks(step); !lost.empty()) Fail(step, lost);
  }
  if (!report_.failure.empty()) return report_;

  CrashNote::Tell(
      fmt::format("{} player, seed {}, the way home", NameOf(setup_.kind), setup_.seed));
  if (!DriveHome(game)) {
    Fail("the way home", "the home screen never came back: " + WhereItIs());
    return report_;
  }
  if (std::string fault = FinishASong(game); !fault.empty()) {
    Fail("a song to its result", fault);
    return report_;
  }
  game.Restart();
  game.Launch();
  // The baseline still dates from the last careless step, so this check covers the way home and
  // the song too.
  if (std::string lost = CheckTheBooks("the last restart"); !lost.empty()) {
    Fail("the last restart", lost);
  }
  return report_;
}

}  // namespace

std::string_view NameOf(PlayerKind kind) {
  switch (kind) {
    case PlayerKind::New:
      return "new";
    case PlayerKind::MidGame:
      return "mid-game";
    case PlayerKind::Admin:
      return "admin";
  }
  return "?";
}

RunReport RunMonkey(const RunSetup& setup) {
  Run run(setup);
  try {
    return run.Go();
  } catch (const std::exception& error) {
    // The run's own report is dropped here, so steps, seconds and restarts read zero; the last
    // crash note says where it happened.
    RunReport report;
    report.failure = fmt::format("{}: {}", CrashNote::Last(), error.what());
    return report;
  }
}

}  // namespace purrlo::monkey
