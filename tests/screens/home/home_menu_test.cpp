#include <gmock/gmock.h>

#include "core/queues/queue_manager.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "driver/play_setup.h"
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

// The new songs have no pop-up yet, so each tap's step ends as soon as it starts, and the queue
// goes on with whatever follows.
TEST_F(HomeMenu, TheAdminsTapsOnTheCoinsEndTheirNewSongsStepWhenThereIsNoPopUp) {
  core::SettingManager::SetBool(core::SettingName::AdminMode, true);
  game.Tap("CoinCounter");
  game.Wait(0.6);
  game.Tap("CoinCounter");
  game.Step();
  EXPECT_EQ(core::QueueManager::HomeQueueLength(), 0u);
  EXPECT_EQ(driver::CurrentGameState(), ActionPhase);
}

}  // namespace
}  // namespace purrlo::test
