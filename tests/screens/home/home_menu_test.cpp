#include <gmock/gmock.h>

#include "core/queues/queue_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "driver/play_setup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "screens/home/song_name_band.h"
#include "screens/songs/new_songs_popup.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using enum core::GameState;

// The real game on the home screen of a player who has passed the introductions.
class HomeMenu : public testing::Test {
 protected:
  HomeMenu() {
    driver::PassTheIntroductions();
    EXPECT_TRUE(driver::WaitForState(game, ActionPhase, 10));
    game.Wait(1);
  }

  TestGame game;
};

// The admin's tap on the coins shows the new songs as a step of the home queue; the step ends when
// the window is closed, and the window goes.
TEST_F(HomeMenu, TheAdminsTapOnTheCoinsShowsTheNewSongsUntilTheyAreClosed) {
  core::SettingManager::SetBool(core::SettingName::AdminMode, true);
  game.Tap("CoinCounter");
  game.Wait(0.6);
  EXPECT_EQ(driver::CurrentGameState(), NewSongs);
  EXPECT_EQ(core::QueueManager::HomeQueueLength(), 1u);
  ASSERT_NE(screens::NewSongsPopup::Instance(), nullptr);

  game.Tap("Close");
  game.Wait(0.6);
  EXPECT_EQ(core::QueueManager::HomeQueueLength(), 0u);
  EXPECT_EQ(screens::NewSongsPopup::Instance(), nullptr);
  EXPECT_TRUE(driver::WaitForState(game, ActionPhase, 2));
}

// A subtitle of more lines makes the bubble over the cats taller, and the song's name keeps above
// it.
TEST_F(HomeMenu, TheSongsNameKeepsAboveTheCatsBubbleWhenItsWordsTakeMoreLines) {
  Node& bubble = *Scenes::Root().Find("Bubble");
  Node& name = Scenes::Root().GetAllBelow<screens::SongNameBand>().front()->GetNode();
  const float oneLine = bubble.Rect().OnScreen().max.y;
  bubble.Find("Subtitle")
      ->GetAllBelow<Label>()
      .front()
      ->SetText(
          "Hold both sides of the screen, one with each thumb, and keep holding them to start");
  game.Wait(0.5);

  const Box words = bubble.Rect().OnScreen();
  ASSERT_GT(words.max.y, oneLine);
  EXPECT_GE(name.Rect().OnScreen().min.y, words.max.y - 0.5f);
}

}  // namespace
}  // namespace purrlo::test
