#include "screens/tutorial/tutorial_manager.h"

#include <gmock/gmock.h>

#include "catalogue/catalogue_fixture.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "core/ui/canvas_util.h"
#include "driver/visible_nodes.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/text/translations.h"
#include "notes/song/song_player.h"
#include "screens/tutorial/tutorial_layout.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::StatesManager;
using screens::TutorialManager;

bool Shows(std::string_view text) {
  return std::ranges::any_of(driver::ListVisibleNodes(),
                             [&](const driver::VisibleNode& node) { return node.text == text; });
}

// The tutorial song's words on a canvas, the state machine, and a catalogue with a tutorial song,
// which is current for a new player. The song's clock is told by hand.
class TutorialSong : public CatalogueTest {
 protected:
  TutorialSong() {
    Translations::SetLanguage("English");
    states = &Scenes::Root().AddChild("States").Add<StatesManager>();
    Node& canvas = AddCanvas(Scenes::Current(), "Home");
    canvas.Add<core::CanvasUtil>();
    Spawn(screens::BuildTutorialManager, canvas);
    TutorialManager::OnTutorialFinish.Listen(ThisRun(), [this] { ++finished; });
  }

  void LoadSongs() {
    core::SongInfo tutorial = Song("first_steps", 0);
    tutorial.tutorial = true;
    Load({Song("a", 0)}, {tutorial});
  }

  // From Home the game goes on to ActionPhase by itself.
  void Play() {
    ASSERT_TRUE(states->ChangeGameState(GameState::Home));
    engine.WaitUntil([this] { return states->GAMESTATE() == GameState::ActionPhase; }, 1);
    engine.Wait(StatesManager::kStateLockedSeconds + 0.05);
    ASSERT_TRUE(states->ChangeGameState(GameState::Playing));
    engine.Wait(0.6);
  }

  void PlayedFor(float seconds) {
    notes::SongPlayer::OnSongPlaying.Raise(seconds);
    engine.Wait(0.6);
  }

  StatesManager* states = nullptr;
  int finished = 0;
};

// The tutorial's length is the setting's default, 10 s.
TEST_F(TutorialSong, SaysTutorialAsPlayStartsAndPraisesOnceItsLengthHasPlayed) {
  LoadSongs();
  Play();
  EXPECT_TRUE(TutorialManager::IsPlayingTutorial());
  EXPECT_TRUE(Shows("Tutorial"));

  PlayedFor(9.9f);
  EXPECT_FALSE(Shows("Good Job! Keep going"));
  PlayedFor(10);
  EXPECT_TRUE(Shows("Good Job! Keep going"));
  EXPECT_EQ(finished, 0);

  // The praise stays two real seconds, also while the game is paused.
  Time::SetScale(0);
  engine.Wait(1.7);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Shows("Good Job! Keep going"));
  PlayedFor(12);
  EXPECT_EQ(finished, 1);
}

TEST_F(TutorialSong, APlayerPastTheTutorialHearsNeither) {
  core::SettingManager::SetBool(core::SettingName::TutorialPassed, true);
  LoadSongs();
  Play();
  EXPECT_FALSE(TutorialManager::IsPlayingTutorial());
  PlayedFor(30);
  EXPECT_FALSE(Shows("Tutorial"));
  EXPECT_FALSE(Shows("Good Job! Keep going"));
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace purrlo::test
