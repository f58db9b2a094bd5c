// A player past the tutorial loses the last life: revived by a video watched to its end, offered
// the revive again and closing the video early, letting the countdown run out, and replaying; then
// taking the extra-hearts booster on the home screen for one song.

#include <gmock/gmock.h>

#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "gameplay/score/scores_manager.h"
#include "notes/song/song_player.h"
#include "screens/revive/revive_screen.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using catalogue::SongManager;
using core::GameState;

// Far enough into the song for the first pieces of food to have been eaten.
constexpr double kIntoTheSongSeconds = 5;
// Longer than any song, with its interruptions.
constexpr double kSongSeconds = 120;
// Real seconds that the player looks at the video before closing it.
constexpr double kEarlyCloseSeconds = 2;
// Two frames, at 60 a second.
constexpr double kFrames = 2 / 60.0;

class LastLifeStory : public testing::Test {
 protected:
  LastLifeStory() {
    driver::PassTheIntroductions();
    EXPECT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  // Plays a while, then lets the food fall until the song stops for it.
  void PlayThenLetGo(GameState stopsIn) {
    game.PlayWell();
    ASSERT_TRUE(game.WaitFor(GameState::Playing, kSongSeconds));
    game.Wait(kIntoTheSongSeconds);
    game.LetGo();
    ASSERT_TRUE(game.WaitFor(stopsIn, 10)) << NameOf(game.State());
  }

  // From a wait for the player, to the result with its interstitial closed, and home.
  void PlayToTheEndAndGoHome() {
    game.PlayWell();
    ASSERT_TRUE(game.WaitFor(GameState::Complete, kSongSeconds)) << NameOf(game.State());
    game.LetGo();
    ASSERT_TRUE(game.TapWhenShown("CloseButton"));
    ASSERT_TRUE(game.TapWhenShown("Home"));
    ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 2));
  }

  static const screens::ReviveScreen& ReviveOffer() {
    return *Scenes::Current().GetAllBelow<screens::ReviveScreen>().front();
  }
  static double SongTime() { return notes::SongPlayer::Instance()->GetSongTime(); }
  static int Score() { return gameplay::ScoresManager::Instance()->Score(); }

  Story game;
};

TEST_F(LastLifeStory,
       ARevivedSongGoesOnAnUnwatchedVideoLeavesTheCountdownWhereItWasAndReplayTries) {
  const std::string song = SongManager::GetCurrentSong()->id;
  ASSERT_EQ(game.Lives(), 1);
  PlayThenLetGo(GameState::ShowRevive);
  const double firstFall = SongTime();
  const int scoreAtTheFall = Score();
  ASSERT_TRUE(game.TapWhenShown("Revive"));
  ASSERT_TRUE(game.WatchTheVideo());
  ASSERT_TRUE(game.WaitFor(GameState::Revive, 1));
  EXPECT_EQ(game.Lives(), 1);
  EXPECT_EQ(Score(), scoreAtTheFall);

  // The song goes on from near where it stopped, until the next fall.
  PlayThenLetGo(GameState::ShowRevive);
  EXPECT_GT(SongTime(), firstFall);
  ASSERT_TRUE(game.TapWhenShown("Revive"));
  const float leftAtTheVideo = ReviveOffer().RemainingTime();
  ASSERT_TRUE(game.CloseTheVideoAfter(kEarlyCloseSeconds));
  EXPECT_FLOAT_EQ(ReviveOffer().RemainingTime(), leftAtTheVideo);
  EXPECT_EQ(game.State(), GameState::ShowRevive);

  game.Wait(leftAtTheVideo - kFrames);
  EXPECT_EQ(game.State(), GameState::ShowRevive);
  ASSERT_TRUE(game.WaitFor(GameState::Failed, 2 * kFrames));
  const int score = Score();
  // The result of a failed song pays its score too.
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Replay"); }, 5));
  EXPECT_TRUE(game.IsTappable("Home"));
  EXPECT_EQ(game.Coins(), score);
  game.Tap("Replay");
  ASSERT_TRUE(game.WaitFor(GameState::Restart, 5));
  EXPECT_EQ(SongManager::GetCurrentSong()->id, song);
  EXPECT_EQ(game.Lives(), 1);
}

TEST_F(LastLifeStory, TheExtraHeartsBoosterGivesThreeLivesForOneSong) {
  // The booster is offered once a song has been failed.
  EXPECT_FALSE(game.WaitUntil([this] { return game.IsShown("BoosterExtraHearts"); }, 1));
  PlayThenLetGo(GameState::ShowRevive);
  ASSERT_TRUE(game.TapWhenShown("Skip"));
  ASSERT_TRUE(game.TapWhenShown("Home", 5));
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 2));

  ASSERT_TRUE(game.TapWhenShown("BoosterExtraHearts"));
  ASSERT_TRUE(game.WatchTheVideo());
  game.Step();
  EXPECT_EQ(game.Lives(), 3);
  EXPECT_TRUE(core::SettingManager::GetBool(core::SettingName::BoosterExtraHeartActive));
  PlayThenLetGo(GameState::Missed);
  EXPECT_EQ(game.Lives(), 2);
  ASSERT_TRUE(game.WaitFor(GameState::Continue, 3));
  PlayToTheEndAndGoHome();

  EXPECT_EQ(game.Lives(), 1);
  EXPECT_FALSE(core::SettingManager::GetBool(core::SettingName::BoosterExtraHeartActive));
  EXPECT_TRUE(game.WaitUntil([this] { return game.IsTappable("BoosterExtraHearts"); }, 1));
}

}  // namespace
}  // namespace purrlo::test
