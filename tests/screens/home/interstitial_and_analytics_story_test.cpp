// A player past the tutorial fails a song soon after its start and plays songs to their end: the
// result's interstitial keeps to its caps, and what the game reports of each song comes in the
// order in which it happened.

#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/song_manager.h"
#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "screens/home/canvas_menu_gameplay.h"
#include "services/game_facts.h"
#include "services/remote/remote_config.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using core::GameState;
using services::RemoteConfig;

// Longer than any song.
constexpr double kSongSeconds = 120;
// The longest count-up of a score.
constexpr double kCountUpSeconds = 2.5;
// From the count-up through the stars and the cat being earned, to the buttons.
constexpr double kResultSeconds = 8;

struct SongReport {
  std::string event;
  std::string song;

  bool operator==(const SongReport&) const = default;
  friend void PrintTo(const SongReport& report, std::ostream* out) {
    *out << report.event << " of " << report.song;
  }
};

// The events of songs that the game has reported so far, in order, as the local analytics wrote
// them down.
std::vector<SongReport> SongReports() {
  std::istringstream lines(Files::Read(DataFolder::Path("analytics.jsonl")).value_or(""));
  std::vector<SongReport> reports;
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json record = nlohmann::json::parse(line);
    if (!record.contains("event")) continue;
    const std::string event = record["event"];
    if (!event.starts_with("song_")) continue;
    reports.push_back({event, record["parameters"].value("song_kzw_id", "")});
  }
  return reports;
}

class ResultStory : public testing::Test {
 protected:
  ResultStory() {
    driver::PassTheIntroductions();
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
    song = catalogue::SongManager::GetCurrentSong()->id;
  }

  // From a wait for the player, the first piece of food is let fall, and the revive declined.
  void FailAtOnce() {
    game.PlayWell();
    ASSERT_TRUE(game.WaitFor(GameState::Playing, 5));
    game.LetGo();
    ASSERT_TRUE(game.TapWhenShown("Skip", kSongSeconds));
    ASSERT_TRUE(game.WaitFor(GameState::Failed, 1));
  }

  void PlayToTheEnd() {
    game.PlayWell();
    ASSERT_TRUE(game.WaitFor(GameState::Complete, kSongSeconds)) << NameOf(game.State());
    game.LetGo();
  }

  Story game;
  std::string song;
};

TEST_F(ResultStory, TheInterstitialWaitsForTheSongToHaveBeenPlayedLongEnough) {
  // Long enough on the home screen for the caps since the last advertisements to have passed, so
  // that only the song's own time holds the interstitial back.
  game.Wait(std::max(RemoteConfig::GetFloatConfig(RemoteConfig::FS_CAPPING_LAST_FS),
                     RemoteConfig::GetFloatConfig(RemoteConfig::FS_CAPPING_LAST_RW)));
  FailAtOnce();
  ASSERT_LT(services::GameFacts::Current().PlayedSeconds(),
            RemoteConfig::GetFloatConfig(RemoteConfig::FS_CAPPING_SONG_START));
  // An interstitial would hold the count-up, and the replay button after it, until it closed.
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Replay"); },
                             screens::CanvasMenuGameplay::kFailedResultDelay + kCountUpSeconds));
  EXPECT_FALSE(game.IsShown("CloseButton"));

  game.Tap("Replay");
  PlayToTheEnd();
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("CloseButton"); }, 1));
  game.Wait(1);
  EXPECT_EQ(game.ShownText("Score"), "0");
  game.Tap("CloseButton");
  EXPECT_TRUE(game.WaitUntil([this] { return game.ShownText("Score") != "0"; }, 1));
}

TEST_F(ResultStory, ReportsEachSongFromItsStartToItsResultInOrder) {
  PlayToTheEnd();
  ASSERT_TRUE(game.TapWhenShown("CloseButton"));
  ASSERT_TRUE(game.TapWhenShown("Home", kResultSeconds));
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 2));
  EXPECT_THAT(SongReports(),
              testing::ElementsAre(SongReport{"song_ap", song}, SongReport{"song_start", song},
                                   SongReport{"song_end", song}, SongReport{"song_result", song},
                                   SongReport{"song_ap", song}));

  FailAtOnce();
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Replay"); }, kResultSeconds));
  EXPECT_THAT(SongReports(),
              testing::ElementsAre(
                  testing::_, testing::_, testing::_, testing::_, SongReport{"song_ap", song},
                  SongReport{"song_start", song}, SongReport{"song_fail", song},
                  SongReport{"song_revive_impression", song}, SongReport{"song_result", song}));
}

}  // namespace
}  // namespace purrlo::test
