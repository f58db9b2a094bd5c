// A player turns the sound off and moves the audio offset, leaves, and finds both so after a
// restart; resets them; moves the sensitivity, which the cats follow from a new scene on; and
// reads the credits of the about view.

#include <gmock/gmock.h>

#include "core/build_info.h"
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

// The credits name the version and the build that the player has, and the back key returns to
// the list of settings rather than leaving them.
TEST_F(ChangedSettings, TheAboutViewNamesTheVersionAndTheBuild) {
  OpenSettings();
  ASSERT_TRUE(ScrollToAndTap("About"));
  game.Wait(kTransitionSeconds);
  const core::BuildInfo& build = core::BuildInfo::Current();
  const std::string version = "Purrlo Cats - version " + build.version;
  // The credits close the view, below the text about the game.
  constexpr int kMostNotches = 20;
  for (int notch = 0; notch < kMostNotches && !game.Says(version); ++notch) {
    game.Wheel({270, 480}, -1);
    game.Wait(kTransitionSeconds);
  }
  EXPECT_TRUE(game.Says(version));
  EXPECT_TRUE(game.Says("Build " + std::to_string(build.buildNumber) + " - " + build.buildDate));

  game.Press(Key::Escape);
  game.Wait(kTransitionSeconds);
  EXPECT_EQ(game.State(), GameState::Settings);
  EXPECT_FALSE(game.Says(version));
  EXPECT_TRUE(game.IsTappable("About"));
}

}  // namespace
}  // namespace purrlo::test
