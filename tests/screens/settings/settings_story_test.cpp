// A player turns the sound off and moves the audio offset, leaves, and finds both so after a
// restart; resets them; and moves the sensitivity, which the cats follow from a new scene on.

#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/ui/toggle.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "screens/settings/settings_story.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::SettingManager;
using core::SettingName;

class ChangedSettings : public SettingsStory {
 protected:
  static bool IsSoundSwitchOn() { return Scenes::Current().Find("Sound")->Get<Toggle>()->IsOn(); }
};

TEST_F(ChangedSettings, ChangesAreKeptAfterARestartUntilTheyAreReset) {
  OpenSettings();
  game.Tap("Sound");
  Slide("Latency", 1);
  EXPECT_EQ(game.ShownText("LatencyValue"), "300 ms");
  EXPECT_TRUE(SettingManager::GetBool(SettingName::Sound)) << "nothing is stored before leaving";
  Leave();
  EXPECT_FALSE(SettingManager::GetBool(SettingName::Sound));

  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_FALSE(SettingManager::GetBool(SettingName::Sound));
  EXPECT_FLOAT_EQ(SettingManager::GetFloat(SettingName::Latency), 0.3f);
  OpenSettings();
  EXPECT_FALSE(IsSoundSwitchOn());
  EXPECT_EQ(game.ShownText("LatencyValue"), "300 ms");

  game.Tap("ResetSettings");
  ASSERT_TRUE(game.TapWhenShown("Confirm"));
  game.Wait(kTransitionSeconds);
  EXPECT_TRUE(IsSoundSwitchOn());
  EXPECT_EQ(game.ShownText("LatencyValue"), "0 ms");
  Leave();

  game.Restart();
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_TRUE(SettingManager::GetBool(SettingName::Sound));
  EXPECT_FLOAT_EQ(SettingManager::GetFloat(SettingName::Latency), 0);
}

// The cats read how far they follow the thumb as the scene is made.
TEST_F(ChangedSettings, ANewSensitivityBringsANewSceneThatTheCatsFollow) {
  OpenSettings();
  Slide("TouchSensitivity", 0);
  EXPECT_EQ(game.ShownText("TouchSensitivityValue"), "1.0");
  const int oldScene = Scenes::Current().Id();
  Leave();
  EXPECT_NE(Scenes::Current().Id(), oldScene);
  EXPECT_FLOAT_EQ(SettingManager::GetFloat(SettingName::TouchSensitivity), 1);
  EXPECT_FLOAT_EQ(notes::GameplaySceneTesterSetting::Instance()->TouchSensitivity(), 1);
}

}  // namespace
}  // namespace purrlo::test
