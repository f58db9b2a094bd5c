// The developers' small read-outs in the corners: the song clock, unseen while the song waits out
// its start delay, and the frame rate.

#include <gmock/gmock.h>

#include "devtools/developer_story.h"
#include "engine/scene/scenes.h"
#include "notes/song/song_player.h"

namespace purrlo::test {
namespace {

using core::SettingName;

class ReadoutsStory : public DeveloperStory {
 protected:
  explicit ReadoutsStory(int framesPerSecond = 60) : DeveloperStory(framesPerSecond) {}
};

TEST_F(ReadoutsStory, TheSongClockIsUnseenDuringTheStartDelayThenReadsTheTimePlayed) {
  Set(SettingName::ShowSongTime, 1);
  Start();
  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(core::GameState::Playing));
  ASSERT_GT(notes::SongPlayer::Instance()->DelayTimeLeft(), 0.5f);
  game.Wait(0.1);
  ASSERT_TRUE(Scenes::Current().Find("SongTime")->IsActive());
  EXPECT_FALSE(game.IsShown("SongTime"));

  game.Wait(notes::SongPlayer::Instance()->DelayTimeLeft() + 2);
  EXPECT_THAT(game.ShownText("SongTime"), testing::MatchesRegex("00:0[12]:[0-9][0-9]"));
}

class ReadoutsAtThirtyFrames : public ReadoutsStory {
 protected:
  ReadoutsAtThirtyFrames() : ReadoutsStory(30) {}
};

TEST_F(ReadoutsAtThirtyFrames, TheFrameRateReadsTheFramesOfASecond) {
  Set(SettingName::ShowPerformanceStats, 1);
  Start();
  game.Wait(1);
  EXPECT_EQ(game.ShownText("Stats"), "30 fps");
}

}  // namespace
}  // namespace purrlo::test
