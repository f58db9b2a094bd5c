#include "monkey/monkey_run.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/game.h"
#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/game_state.h"
#include "core/tutorial/tutorial_steps.h"
#include "driver/auto_player.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "driver/visible_nodes.h"
#include "engine/outside/ads.h"
#include "engine/storage/preferences.h"
#include "engine/system/device.h"
#include "engine/system/time.h"
#include "gameplay/input/cat_swipe_control.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "monkey/careless_player.h"
#include "monkey/crash_note.h"
#include "monkey/flaky_ads.h"
#include "monkey/flaky_server.h"
#include "monkey/ledger.h"
#include "notes/song/song_player.h"
#include "screens/promotions/house_promotions.h"
#include "screens/tutorial/tutorial_ui.h"

namespace purrlo::monkey {
namespace {

using core::GameState;
using engine::PreferenceValues;

// Long enough for the longest song of the list, with its start and its result.
constexpr double kSongSeconds = 600;
constexpr double kHomeSeconds = 60;
constexpr double kBackAgainSeconds = 0.5;
// Fingers apart from the careless player's and the auto player's.
constexpr int kLeftThumb = 601;
constexpr int kRightThumb = 602;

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
      {"Tutorial_Songs", 1},
      {"Tutorial_Skins", 1},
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
      {"AdminMode", isAdmin ? 1 : 0},
  };
  for (const auto& [key, value] : owned) Preferences::SetInt(key, value);
  Preferences::SetString("decorationSlot.F01_Cushion", "F01_VelvetCushion");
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
  const std::filesystem::path file = folder / "settings.json";
  std::ofstream(file) << settings.dump();
  return file;
}

// The seed chooses how the server fails, and whether it serves a configuration with a new song.
FlakyServer::Answer AnswerFor(std::uint64_t seed) {
  return static_cast<FlakyServer::Answer>(seed % FlakyServer::kAnswers);
}

std::function<std::string(const FlakyServer&)> ConfigFor(std::uint64_t seed) {
  if ((seed / FlakyServer::kAnswers) % 2 == 0) return {};
  return ConfigWithANewSong;
}

// The state by its number, and what can be tapped, to tell where the game was stuck.
std::string WhereItIs() {
  std::string where =
      fmt::format("the state is {}; it shows", static_cast<int>(driver::CurrentGameState()));
  for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
    if (node.isTappable) where += " " + node.name;
  }
  if (const gameplay::GameplaySceneManager* scene = gameplay::GameplaySceneManager::Instance()) {
    where +=
        fmt::format("; the cats {} a start{}", scene->IsReadyForPlaying() ? "wait for" : "take no",
                    scene->IsPlaying() ? " and play" : "");
  }
  if (const notes::SongPlayer* song = notes::SongPlayer::Instance()) {
    where += fmt::format("; the song is at {:.2f} s{}{}{}", song->GetSongTime(),
                         song->IsDuringRewind() ? ", rewinding" : "",
                         song->IsDuringDelay()
                             ? fmt::format(", {:.1f} s before its start", song->DelayTimeLeft())
                             : "",
                         notes::SongPlayer::IS_WATING_FOR_SONG_END ? ", waiting for its end" : "");
  }
  return where;
}

bool IsHome() {
  const GameState state = driver::CurrentGameState();
  return state == GameState::Home || state == GameState::ActionPhase;
}

// The first tappable control whose name starts so.
std::optional<Vec2> Tappable(std::string_view prefix) {
  for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
    if (node.isTappable && node.name.starts_with(prefix)) return node.rect.Center();
  }
  return std::nullopt;
}

// The buttons that lead on toward home, in the order that they are tried: an advertisement's
// close, the result's and the pause window's way home, the skip of an offer, a notice's button and
// an introduction's target.
constexpr std::array<std::string_view, 6> kWaysOn = {"CloseButton", "Home",           "Skip",
                                                     "OK",          "TutorialTarget", "Pause"};

// A song that waits for both thumbs to go on.
bool WaitsForThumbs() {
  switch (driver::CurrentGameState()) {
    case GameState::Continue:
    case GameState::Resume:
    case GameState::Restart:
    case GameState::Revive:
      return true;
    default:
      return false;
  }
}

// One thing that an impatient player does to get home: both thumbs on a song that waits for them,
// since neither its pause button nor the back key works before the sound has started, so that the
// back key can pause it; else a button on the way; else the back key.
void NudgeHome(driver::Simulation& game) {
  if (WaitsForThumbs()) {
    const Vec2 screen = Device::Current().screenSize;
    game.Down(kLeftThumb, screen * Vec2(0.25f, 0.8f));
    game.Down(kRightThumb, screen * Vec2(0.75f, 0.8f));
    game.Wait(kBackAgainSeconds);
    game.Up(kLeftThumb);
    game.Up(kRightThumb);
    game.Step();
  }
  for (const std::string_view way : kWaysOn) {
    if (const std::optional<Vec2> at = Tappable(way)) {
      game.Tap(*at);
      game.Wait(kBackAgainSeconds);
      return;
    }
  }
  game.Press(Key::Escape);
  game.Wait(kBackAgainSeconds);
}

bool DriveHome(driver::Simulation& game) {
  return game.WaitUntil(
      [&game] {
        if (IsHome()) return true;
        NudgeHome(game);
        return false;
      },
      kHomeSeconds);
}

// The states in which the auto player gets the song on, by itself.
bool IsInSong() {
  switch (driver::CurrentGameState()) {
    case GameState::Home:
    case GameState::ActionPhase:
    case GameState::Playing:
    case GameState::Missed:
    case GameState::Continue:
    case GameState::Resume:
    case GameState::Restart:
    case GameState::Revive:
    case GameState::Complete:
      return true;
    default:
      return false;
  }
}

// From home, both thumbs on the cats to the song's result and home again, endless mode off.
// Whatever opens on the way, such as an introduction that leads to the song list, is followed or
// closed, and a song of the list played. Empty when it went so.
std::string FinishASong(driver::Simulation& game) {
  // A song in endless mode never ends, by the player's choice in the settings.
  core::SettingManager::SetBool(core::SettingName::IsEndless, false);
  driver::AutoPlayer player(game);
  game.SetBeforeFrame([&player](double frame) { player.BeforeFrame(frame); });
  const bool isDone = game.WaitUntil(
      [&game] {
        if (driver::CurrentGameState() == GameState::Complete) return true;
        if (const std::optional<Vec2> play = Tappable("Play:")) {
          game.Tap(*play);
        } else if (const std::optional<Vec2> target = Tappable("TutorialTarget")) {
          game.Tap(*target);
        } else if (!IsInSong()) {
          NudgeHome(game);
        }
        return false;
      },
      kSongSeconds);
  player.Stop();
  game.SetBeforeFrame({});
  if (!isDone) return "a song played well never came to its result: " + WhereItIs();
  if (!DriveHome(game)) return "the result does not lead home: " + WhereItIs();
  return {};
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
  simulation.engine.device.SetScreen(setup_.screen);
  const std::uint64_t adSeed = setup_.seed * 7919 + 17;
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
  saved_ = std::move(now);
  if (losses.empty()) return {};
  std::string what = fmt::format("after {}:", step);
  for (const std::string& loss : losses) what += " " + loss + ";";
  return what;
}

void Run::Fail(std::string_view step, std::string_view what) {
  if (!report_.failure.empty()) return;
  report_.failure = fmt::format("{} player, seed {}, step {} ({}): {}", NameOf(setup_.kind),
                                setup_.seed, report_.steps, step, what);
}

RunReport Run::Go() {
  std::filesystem::remove_all(setup_.folder);
  std::filesystem::create_directories(setup_.folder);
  driver::Simulation game(SimulationFor(WriteSettings(setup_.folder, server_)));
  if (setup_.kind != PlayerKind::New) SeedMidGame(setup_.kind == PlayerKind::Admin);
  saved_ = Ledger::ReadSaved(data_);
  CarelessPlayer player(game, setup_.seed, setup_.kind == PlayerKind::Admin);

  while (report_.seconds < setup_.seconds && report_.failure.empty()) {
    ++report_.steps;
    CrashNote::Tell(fmt::format("{} player, seed {}, step {}", NameOf(setup_.kind), setup_.seed,
                                report_.steps));
    const std::string step = player.Act();
    if (setup_.isTraced) {
      fmt::print(stderr, "{} {}: {}\n", report_.steps, step,
                 static_cast<int>(driver::CurrentGameState()));
    }
    report_.seconds += player.LastSeconds();
    if (step.starts_with("restart")) ++report_.restarts;
    if (game.HasQuit()) {
      game.Restart();
      ++report_.restarts;
    }
    if (player.HasResetProgress()) {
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
    RunReport report;
    report.failure = fmt::format("{}: {}", CrashNote::Last(), error.what());
    return report;
  }
}

}  // namespace purrlo::monkey
