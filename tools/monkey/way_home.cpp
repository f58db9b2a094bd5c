#include "monkey/way_home.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <string_view>

#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/game_state.h"
#include "driver/auto_player.h"
#include "driver/play_setup.h"
#include "driver/visible_nodes.h"
#include "engine/system/device.h"
#include "engine/system/time.h"
#include "gameplay/input/cat_swipe_control.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "notes/song/song_player.h"
#include "screens/tutorial/tutorial_ui.h"

namespace purrlo::monkey {
namespace {

using core::GameState;

// Long enough for the longest song of the list, with its start and its result.
constexpr double kSongSeconds = 600;
constexpr double kHomeSeconds = 60;
constexpr double kBackAgainSeconds = 0.5;
// Fingers apart from the careless player's and the auto player's.
constexpr int kLeftThumb = 601;
constexpr int kRightThumb = 602;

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

// The states in which the auto player gets the song on, by itself.
bool IsInSong() {
  switch (driver::CurrentGameState()) {
    case GameState::Home:
    case GameState::ActionPhase:
    case GameState::Playing:
    case GameState::Missed:
    case GameState::Complete:
      return true;
    default:
      return WaitsForThumbs();
  }
}

// The buttons that lead on toward home, in the order that they are tried: an advertisement's
// close, the result's and the pause window's way home, the skip of an offer, a notice's button, an
// introduction's target, a panel's close and a screen's back.
constexpr std::array<std::string_view, 8> kWaysOn = {"CloseButton",    "Home",  "Skip",  "OK",
                                                     "TutorialTarget", "Pause", "Close", "Back"};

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

}  // namespace

std::string WhereItIs() {
  std::string where =
      fmt::format("the state is {}; it shows", static_cast<int>(driver::CurrentGameState()));
  for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
    if (node.isTappable) where += " " + node.name;
  }
  if (const gameplay::GameplaySceneManager* scene = gameplay::GameplaySceneManager::Instance()) {
    where += fmt::format("; the cats {} a start{}{}",
                         scene->IsReadyForPlaying() ? "wait for" : "take no",
                         scene->IsPlaying() ? " and play" : "",
                         gameplay::CatSwipeControl::IsInputEnabled() ? "" : ", and no touch");
  }
  if (screens::TutorialUI::IsActive()) where += "; an introduction is open";
  if (Time::Scale() != 1) where += fmt::format("; the game's clock runs at {}", Time::Scale());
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

bool DriveHome(driver::Simulation& game) {
  return game.WaitUntil(
      [&game] {
        // The introduction's song takes no pause: a new player goes on only by playing it out.
        if (IsHome() || (catalogue::SongManager::IsTutorialSong() && IsInSong())) return true;
        NudgeHome(game);
        return false;
      },
      kHomeSeconds);
}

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

}  // namespace purrlo::monkey
