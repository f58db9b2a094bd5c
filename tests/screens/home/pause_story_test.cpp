// A player past the tutorial stops a song in each way there is, by the HUD's button, by the back
// key and by leaving the game, and takes it up again; then leaves it for the home screen, whose
// back key asks before it quits.

#include <gmock/gmock.h>

#include <functional>

#include "driver/play_setup.h"
#include "engine/base/enum_names.h"
#include "notes/song/song_player.h"
#include "support/story.h"

namespace purrlo::test {
namespace {

using core::GameState;

// Far enough into the song for the start delay to have passed.
constexpr double kIntoTheSongSeconds = 3;
// Real seconds that the player stays on the pause window, or away from the game.
constexpr double kAwaySeconds = 2;
// Longer than the song moves back on its return.
constexpr double kPlayOnSeconds = 2;
// What the sound's clock may still move as it stops.
constexpr double kStoppingSeconds = 0.05;

double SongTime() {
  return notes::SongPlayer::Instance()->GetSongTime();
}

TEST(PauseStory, EachWayOfPausingResumesTheSongAndTheHomeScreenAsksBeforeItQuits) {
  Story game;
  driver::PassTheIntroductions();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  game.PlayWell();

  const struct {
    const char* way;
    std::function<void()> pause;
    std::function<void()> resume;
  } ways[] = {
      {"the pause button, then the resume button", [&] { ASSERT_TRUE(game.TapWhenShown("Pause")); },
       [&] { ASSERT_TRUE(game.TapWhenShown("Resume")); }},
      {"the back key, both ways", [&] { game.Press(Key::Escape); },
       [&] { game.Press(Key::Escape); }},
      {"leaving the game, then the resume button",
       [&] {
         game.SetFocus(false);
         game.Wait(kAwaySeconds);
         game.SetFocus(true);
       },
       [&] { ASSERT_TRUE(game.TapWhenShown("Resume")); }},
  };
  for (const auto& [way, pause, resume] : ways) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(game.WaitFor(GameState::Playing, 10)) << NameOf(game.State());
    game.Wait(kIntoTheSongSeconds);
    pause();
    ASSERT_TRUE(game.WaitFor(GameState::Paused, 1)) << NameOf(game.State());
    const double pausedAt = SongTime();
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsTappable("Resume"); }, 1));
    EXPECT_TRUE(game.IsTappable("Home"));
    game.Wait(kAwaySeconds);
    EXPECT_NEAR(SongTime(), pausedAt, kStoppingSeconds);

    resume();
    ASSERT_TRUE(game.WaitFor(GameState::Resume, 1)) << NameOf(game.State());
    EXPECT_FALSE(game.IsTappable("Resume"));
    // The song moves back a little and waits for both thumbs again.
    ASSERT_TRUE(game.WaitFor(GameState::Playing, 5)) << NameOf(game.State());
    EXPECT_LE(SongTime(), pausedAt + kStoppingSeconds);
    game.Wait(kPlayOnSeconds);
    EXPECT_GT(SongTime(), pausedAt);
  }

  ASSERT_TRUE(game.TapWhenShown("Pause"));
  game.LetGo();
  ASSERT_TRUE(game.TapWhenShown("Home"));
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 2)) << NameOf(game.State());
  EXPECT_EQ(SongTime(), 0);

  game.Press(Key::Escape);
  ASSERT_TRUE(game.TapWhenShown("Cancel"));
  game.Wait(1);
  EXPECT_FALSE(game.HasQuit());
  EXPECT_EQ(game.State(), GameState::ActionPhase);
  EXPECT_FALSE(game.IsShown("Confirm"));

  game.Press(Key::Escape);
  ASSERT_TRUE(game.TapWhenShown("Confirm"));
  EXPECT_TRUE(game.WaitUntil([&] { return game.HasQuit(); }, 1));
}

}  // namespace
}  // namespace purrlo::test
