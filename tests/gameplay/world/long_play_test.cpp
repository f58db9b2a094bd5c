// Songs played one after another by the driver's player, as a player who never stops: the game
// must keep to the music, leave nothing behind from one song to the next, and replay the same
// touches to the same score.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/song_manager.h"
#include "core/states/states_manager.h"
#include "driver/auto_player.h"
#include "driver/play_setup.h"
#include "driver/play_stats.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/system/time.h"
#include "gameplay/score/scores_manager.h"
#include "notes/song/song_player.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;

constexpr double kLongestSongSeconds = 240;
// The bites and the food's place must keep to the song at least this well.
constexpr double kWorstBiteMs = 30;
// Under the sanitizers the game runs several times slower, and they look for faults of memory,
// which two rounds of a few songs find as well as half an hour.
constexpr bool kIsSanitized = PURRLO_SANITIZED;
constexpr double kLongPlayMinutes = kIsSanitized ? 0 : 30;
constexpr double kWorstDriftP99Ms = 2;

double P99(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[samples.size() * 99 / 100];
}

double Max(const std::vector<double>& samples) {
  return samples.empty() ? 0 : *std::ranges::max_element(samples);
}

// Real seconds for the home screen's menu to come in.
constexpr double kSettleSeconds = 1;

struct Played {
  GameState end;
  int score;
  int missed;
  double biteMaxMs;
  double driftP99Ms;
  // On the home screen before the song, once it has settled.
  int nodesAtHome;
};

class LongPlay : public testing::Test {
 protected:
  explicit LongPlay(EngineSetup setup = {}) : game(std::move(setup)) {
    driver::PassTheIntroductions();
    game.SetBeforeFrame([this](double seconds) { player.BeforeFrame(seconds); });
    game.SetAfterFrame([this] { stats.Measure(); });
    game.Launch();
  }

  // From Home, with `songId` made current and loaded.
  Played PlayFromHome(const std::string& songId) {
    EXPECT_TRUE(game.WaitUntil(
        [] {
          return driver::CurrentGameState() == GameState::ActionPhase ||
                 driver::CurrentGameState() == GameState::Complete;
        },
        60));
    EXPECT_TRUE(driver::BackHome(game));
    EXPECT_TRUE(driver::LoadForPlay(game, driver::FindSong(songId))) << songId;
    EXPECT_TRUE(driver::WaitForState(game, GameState::ActionPhase, 60));
    game.Wait(kSettleSeconds);
    const int nodesAtHome = Node::CountAlive();
    Played played = PlayToTheEnd();
    played.nodesAtHome = nodesAtHome;
    return played;
  }

  Played PlayToTheEnd() {
    (void)stats.Take();
    game.WaitUntil([] { return driver::CurrentGameState() == GameState::Complete; },
                   kLongestSongSeconds);
    const driver::PlayStats::Taken taken = stats.Take();
    return {.end = driver::CurrentGameState(),
            .score = gameplay::ScoresManager::Instance()->Score(),
            .missed = taken.missed,
            .biteMaxMs = Max(taken.biteMs),
            .driftP99Ms = P99(taken.driftMs),
            .nodesAtHome = 0};
  }

  TestGame game;
  driver::AutoPlayer player{game};
  driver::PlayStats stats;
};

void ExpectPlayedWell(const Played& played, const std::string& what) {
  EXPECT_EQ(played.end, GameState::Complete) << what;
  EXPECT_EQ(played.missed, 0) << what;
  EXPECT_LE(played.biteMaxMs, kWorstBiteMs) << what;
  EXPECT_LE(played.driftP99Ms, kWorstDriftP99Ms) << what;
}

TEST_F(LongPlay, ReplaysGiveTheSameScoreAndLeaveNothingBehind) {
  const Played first = PlayFromHome("milk_and_cookies");
  ExpectPlayedWell(first, "first");
  // The first way home makes what the screens after a song keep from then on.
  int nodesAfterFirstSong = 0;
  for (int replay = 0; replay < 3; ++replay) {
    const Played again = PlayFromHome("milk_and_cookies");
    ExpectPlayedWell(again, "replay");
    EXPECT_EQ(again.score, first.score);
    if (replay == 0) nodesAfterFirstSong = again.nodesAtHome;
    EXPECT_EQ(again.nodesAtHome, nodesAfterFirstSong);
  }
}

TEST_F(LongPlay, SongAfterSongForALongPlayStaysOnTheBeat) {
  std::vector<std::string> songs = {"milk_and_cookies", "ode_to_joy",     "sardine_samba",
                                    "midnight_prowl",   "zoomies",        "mountain_king",
                                    "can_can",          "the_entertainer"};
  if (kIsSanitized) songs.resize(songs.size() / 2);
  const int rounds = 2 * static_cast<int>(songs.size());
  int nodesAfterFirstRound = 0;
  int played = 0;
  for (double minutes = 0; minutes < kLongPlayMinutes || played < rounds;
       minutes = Time::Now(Clock::Real) / 60) {
    const std::string& song = songs[played % songs.size()];
    const Played result = PlayFromHome(song);
    ExpectPlayedWell(result, song + " at minute " + std::to_string(minutes));
    if (++played == static_cast<int>(songs.size())) nodesAfterFirstRound = result.nodesAtHome;
    if (played > static_cast<int>(songs.size()) && played % songs.size() == 0) {
      EXPECT_EQ(result.nodesAtHome, nodesAfterFirstRound) << "after " << played << " songs";
    }
  }
  EXPECT_GT(played, static_cast<int>(songs.size()));
}

TEST_F(LongPlay, HalfASecondAfterAStallTheFoodIsBackOnTheBeat) {
  ASSERT_TRUE(driver::WaitForState(game, GameState::ActionPhase, 60));
  ASSERT_TRUE(driver::WaitForState(game, GameState::Playing, 5));
  game.Wait(20);
  game.Stall(0.25);
  game.Wait(0.5);
  (void)stats.Take();
  game.Wait(1);
  const driver::PlayStats::Taken after = stats.Take();
  ASSERT_FALSE(after.driftMs.empty());
  EXPECT_LE(Max(after.driftMs), 5);
  EXPECT_EQ(after.missed, 0);
}

// Each loop of the metronome plays faster, up to three times its speed.
TEST_F(LongPlay, EndlessLoopsStayOnTheBeatUpToThreeTimesTheSpeed) {
  Preferences::SetInt("IsEndless", 1);
  ASSERT_TRUE(driver::WaitForState(game, GameState::ActionPhase, 60));
  ASSERT_TRUE(driver::LoadForPlay(game, driver::FindSong("test_metronome")));
  (void)stats.Take();
  const auto* song = notes::SongPlayer::Instance();
  ASSERT_TRUE(game.WaitUntil([song] { return song->CurAudioPitch() >= 3; }, 900));
  game.Wait(20);
  const driver::PlayStats::Taken loops = stats.Take();
  EXPECT_EQ(driver::CurrentGameState(), GameState::Playing);
  EXPECT_EQ(loops.missed, 0);
  EXPECT_GT(loops.biteMs.size(), 20u);
  EXPECT_LE(Max(loops.biteMs), kWorstBiteMs);
  EXPECT_LE(P99(loops.driftMs), kWorstDriftP99Ms);
}

}  // namespace
}  // namespace purrlo::test
