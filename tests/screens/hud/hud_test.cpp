/*
 * Drives the HUD through the real game's states with a loaded chart and reads back its bar, stars,
 * score and pause button. Eating is played by raising the events for a note or a star directly, so
 * the bar's values follow from known notes and need no play. The fixture owns the game and the
 * HUD's parts, and stands in for the pause window by writing down whether it is turned on or off.
 * State changes go through one shared manager that locks for a moment after each, so the helpers
 * wait before they ask for the next. The tutorial song's test runs a whole story of its own
 * instead.
 */
#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "driver/play_setup.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "gameplay/bonus/eatable_star.h"
#include "gameplay/eating/cat_body_logic_collision.h"
#include "gameplay/score/scores_manager.h"
#include "notes/song/song_player.h"
#include "notes/spawner/eatable_generator2.h"
#include "screens/hud/hud_layout.h"
#include "screens/hud/top_area.h"
#include "screens/tutorial/tutorial_manager.h"
#include "support/story.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::GameState;
using enum core::GameState;

core::StatesManager& States() {
  return *core::StatesManager::Instance();
}

// The real game on its home screen with the metronome loaded, and the HUD over it as the home
// canvas makes it. The HUD is shown and hidden by hand, as the canvas would.
class Hud : public testing::Test {
 protected:
  // The setting is stored before the HUD is built and first shown, so a HUD that is to be hidden
  // meets it from the start. The HUD is then put out of sight and shown again, which gives each
  // test the same beginning.
  explicit Hud(bool showsGameUI = true) {
    driver::PassTheIntroductions();
    EXPECT_TRUE(driver::WaitForState(game, ActionPhase, 10));
    EXPECT_TRUE(driver::LoadForPlay(game, driver::FindSong("test_metronome")));
    core::SettingManager::SetBool(core::SettingName::ShowGameUI, showsGameUI);
    hud.emplace(
        Spawn([](Node& root) { return screens::BuildHud(AddTopArea(root)); }, Scenes::Current()));
    // Takes the place of the pause window: true for each time it is opened, false for each time it
    // is closed, in order. An empty list means that the button never reached it.
    hud->pauseButton.UsePauseWindow([this](bool isOn) { window.push_back(isOn); });
    hud->gameplayUI.SetDisappear();
    ShowHud();
  }

  void ShowHud() {
    hud->gameplayUI.Show(false);
    game.Wait(0.6);
  }

  // After the lock that follows each change.
  void Go(GameState state) {
    // The extra 0.05 seconds put the request clearly past the end of the lock and not on its edge.
    game.Wait(core::StatesManager::kStateLockedSeconds + 0.05);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(States().ChangeGameState(state)) << static_cast<int>(state);
  }

  void StartPlaying() {
    game.Wait(core::StatesManager::kStateLockedSeconds + 0.05);
    // The call's outcome is not looked at here, so the state itself is checked on the next line.
    States().StartPlaying({});
    ASSERT_EQ(States().GAMESTATE(), Playing);
  }

  // Until the song's sound has played that long.
  bool WaitForSound(float seconds) {
    // The comparison is strict, so a wait for 0 ends only when the song time has moved past zero.
    // The limit is two seconds more than the time asked for: a wait for 2 gives up after 4.
    return game.WaitUntil(
        [seconds] { return notes::SongPlayer::Instance()->GetSongTime() > seconds; }, seconds + 2);
  }

  static const core::NoteList& Chart() {
    return notes::EatableGenerator2::Instance()->ValidNotes();
  }
  static void Eat(const core::NoteData& note) {
    gameplay::CatBodyLogicCollision::OnCatEatANote.Raise(note);
  }
  // The note that goes with the star is the chart's second whatever the index, so the chart needs
  // two notes at least.
  static void EatStar(int index) { gameplay::EatableStar::OnCatHitStar.Raise(*Chart()[1], index); }

  float Fill() const { return hud->progressionBar.Progress(); }
  // Which of the bar's stars are lit.
  std::vector<bool> Stars() const {
    std::vector<bool> lit;
    for (const auto* star : hud->progressionBar.GetNode().GetAllBelow<core::SpriteStates>()) {
      // A star counts as lit by the sprite it really draws, not by a flag. The results stand in
      // the order in which the stars are found below the bar.
      lit.push_back(star->GetNode().Get<Image>()->sprite == star->spriteActive);
    }
    return lit;
  }

  TestGame game;
  std::optional<screens::HudParts> hud;
  // Each time the pause window is turned on or off.
  std::vector<bool> window;
};

TEST_F(Hud, TheBarFillsAsFarAsTheNotesEatenReachAndLightsTheStarsEaten) {
  const core::NoteList& chart = Chart();
  ASSERT_GT(chart.size(), 2);
  // The copy keeps the third note's time but has index 0. The bar stays empty after it, so here it
  // is the index that counts and not the time.
  core::NoteData first = *chart[2];
  first.index = 0;
  Eat(first);
  EXPECT_EQ(Fill(), 0);

  const core::NoteData& middle = *chart[chart.size() / 2];
  Eat(middle);
  const float songLength = notes::EatableGenerator2::Instance()->SongLengthMS();
  // The bar reaches to the end of the note, not to its start. A note at 30000 ms that lasts 500
  // ms, in a song of 61000 ms, would fill it to 30500 / 61000 = 0.5.
  EXPECT_FLOAT_EQ(Fill(), (middle.timeSinceMidiPlayed + middle.durationMilliseconds) / songLength);
  core::NoteData beforeTheSong = middle;
  // This moves the note's end to before the song's start, where the same sum gives a negative
  // share. The bar has to keep a fill above zero.
  beforeTheSong.timeSinceMidiPlayed = -songLength;
  Eat(beforeTheSong);
  EXPECT_GT(Fill(), 0);
  Eat(*chart.back());
  EXPECT_FLOAT_EQ(Fill(), 1);

  // The bar has three stars, with indexes 0 to 2. Index 2 lights the last, while 3 and -1 lie just
  // outside on either side and must change nothing.
  EatStar(2);
  EatStar(3);
  EatStar(-1);
  EXPECT_THAT(Stars(), testing::ElementsAre(false, false, true));
}

TEST_F(Hud, TheBarKeepsWhatItShowsThroughAMissAndStartsEmptyAfterARestart) {
  StartPlaying();
  Eat(*Chart()[Chart().size() / 2]);
  EatStar(0);
  const float reached = Fill();

  // The state moves on from the miss to Continue by itself within the 2.1 seconds allowed below.
  // Meanwhile the HUD is hidden and shown again, and that alone must not empty the bar.
  ASSERT_TRUE(States().ChangeToMissed());
  hud->gameplayUI.Hide();
  ASSERT_TRUE(driver::WaitForState(game, Continue, 2.1));
  ShowHud();
  // An exact comparison of floats, as the value should be left untouched and not worked out anew.
  EXPECT_EQ(Fill(), reached);
  EXPECT_THAT(Stars(), testing::ElementsAre(true, false, false));

  Go(Playing);
  // The song is completed first, so that the restart comes from a finished song. The bar is read
  // only after the HUD has been shown again.
  Go(Complete);
  hud->gameplayUI.Hide();
  game.Wait(0.5);
  ASSERT_TRUE(States().ChangeToRestart());
  ShowHud();
  EXPECT_EQ(Fill(), 0);
  EXPECT_THAT(Stars(), testing::ElementsAre(false, false, false));
}

TEST_F(Hud, ThePauseButtonPausesOnlyOnceTheSoundHasStartedAndTheStateAllowsIt) {
  StartPlaying();
  // The first tap has to fall within the start delay, or it would test nothing; this makes sure
  // that it does.
  ASSERT_TRUE(notes::SongPlayer::Instance()->IsDuringDelay());
  game.Tap("Pause");
  EXPECT_EQ(States().GAMESTATE(), Playing);

  // Far enough for the rewind of the miss to leave some sound played.
  ASSERT_TRUE(WaitForSound(2));
  ASSERT_TRUE(States().ChangeToMissed());
  game.Tap("Pause");
  EXPECT_EQ(States().GAMESTATE(), Missed);
  EXPECT_THAT(window, testing::IsEmpty());

  ASSERT_TRUE(driver::WaitForState(game, Continue, 2.1));
  // Entering Continue starts the lock again, and a pause is a change of state too, so the tap has
  // to wait it out.
  game.Wait(core::StatesManager::kStateLockedSeconds);
  game.Tap("Pause");
  EXPECT_EQ(States().GAMESTATE(), Paused);
  EXPECT_THAT(window, testing::ElementsAre(true));

  game.Wait(core::StatesManager::kStateLockedSeconds);
  ASSERT_TRUE(States().ChangeToHome(true));
  // Leaving the pause for home closes the window without a touch on the button, hence the false
  // after the true.
  EXPECT_THAT(window, testing::ElementsAre(true, false));
}

TEST_F(Hud, ThePauseButtonIgnoresTheEndOfTheSong) {
  StartPlaying();
  ASSERT_TRUE(WaitForSound(0));
  // Ends the song at once, without playing it through. The state stays Playing for a while before
  // it turns to Complete, and the tap falls into that gap.
  notes::SongPlayer::Instance()->InvokeSongEnd();
  game.Tap("Pause");
  EXPECT_EQ(States().GAMESTATE(), Playing);
  EXPECT_THAT(window, testing::IsEmpty());

  ASSERT_TRUE(driver::WaitForState(game, Complete, 2.5));
  EXPECT_FALSE(hud->pauseButton.GetNode().Get<core::ButtonExtended>()->Interactable());
}

TEST_F(Hud, TheScoreFollowsThePlayAndStartsAtZeroAfterHome) {
  StartPlaying();
  gameplay::ScoresManager::Instance()->AddScoreCurrentSong(30);
  game.Step();
  const Label& score = *hud->scoreElement.GetNode().Get<Label>();
  EXPECT_EQ(score.Text(), "30");

  Go(Paused);
  Go(Home);
  game.Step();
  EXPECT_EQ(score.Text(), "0");
}

// With the game's interface hidden by the setting.
class HiddenHud : public Hud {
 protected:
  // The base is given false for the setting, so it is already off when the HUD is built.
  HiddenHud() : Hud(false) {}
};

// The HUD is hidden by its group's alpha alone. Its parts still count as appeared and the score's
// label still takes new values, so code that waits for them works the same with the setting off.
TEST_F(HiddenHud, IsUnseenYetShowsAndCountsAllTheSame) {
  EXPECT_EQ(hud->gameplayUI.GetNode().Get<Group>()->Alpha(), 0);
  EXPECT_TRUE(hud->gameplayUI.IsAppeared());
  EXPECT_TRUE(hud->scoreElement.IsAppeared());
  gameplay::ScoresManager::Instance()->AddScoreCurrentSong(12);
  EXPECT_EQ(hud->scoreElement.GetNode().Get<Label>()->Text(), "12");
}

// A new player's first song, whose HUD comes in full once its lesson is over. It takes no pause.
TEST(HudOfTheTutorialSong, ItsPauseButtonOpensNoWindowAsTheSongGoesOn) {
  Story game;
  ASSERT_TRUE(game.WaitFor(ActionPhase, 10));
  bool isLessonOver = false;
  // Declared after the flag that the listener writes to, so the flag outlives it.
  Scope listening;
  screens::TutorialManager::OnTutorialFinish.Listen(listening, [&] { isLessonOver = true; });
  game.PlayWell();
  ASSERT_TRUE(game.WaitUntil([&] { return isLessonOver; }, 60));
  game.Wait(1);

  game.Tap("Pause");
  game.Wait(1);
  // The state is Resume a second after the tap, not Paused, and no window with a resume button has
  // come up.
  EXPECT_EQ(States().GAMESTATE(), Resume);
  EXPECT_FALSE(game.IsShown("Resume"));
}

}  // namespace
}  // namespace purrlo::test
