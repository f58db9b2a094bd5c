// A developer turns admin mode on from the settings screen, once by the hidden gesture on the
// sound switch and once by the admin command in the feedback box; either way the developers' rows
// show, and stay after the scene has been made anew.

#include <gmock/gmock.h>

#include <string>

#include "core/settings/setting_manager.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/system/config.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/settings_story.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::SettingManager;
using core::SettingName;
using screens::SettingsScreen;

// The sensitivity slider's ends.
constexpr float kLeast = 1;
constexpr float kMost = 8;

class AdminModeStory : public SettingsStory {
 protected:
  // A tap on the sensitivity slider where it reads that number.
  void SetSensitivity(float sensitivity) {
    Slide("TouchSensitivity", (sensitivity - kLeast) / (kMost - kLeast));
  }

  static bool DevelopersRowsShow() {
    const Node* row = Scenes::Current().Find("AdminModeRow");
    return row != nullptr && row->IsActive();
  }
};

TEST_F(AdminModeStory, TheSoundSwitchedOnFiveTimesAtEachOfFourPlacesOfTheSlider) {
  OpenSettings();
  for (const float place : SettingsScreen::kAdminGesturePositions) {
    // Into the middle of the place, where a finger's width does not matter.
    SetSensitivity(std::min(place + 0.5f, kMost));
    for (int time = 0; time < 2 * SettingsScreen::kAdminGestureTaps; ++time) game.Tap("Sound");
    EXPECT_EQ(DevelopersRowsShow(), place == SettingsScreen::kAdminGesturePositions.back());
  }
  EXPECT_TRUE(SettingManager::GetBool(SettingName::AdminMode));
  EXPECT_TRUE(SettingManager::GetBool(SettingName::Sound));

  // The slider has moved, so the scene is made anew, with the developers' rows of its own.
  game.Tap("Back");
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  OpenSettings();
  EXPECT_TRUE(DevelopersRowsShow());
}

TEST_F(AdminModeStory, TheAdminCommandInTheFeedbackBox) {
  OpenSettings();
  game.Tap("Feedback");
  ASSERT_TRUE(game.TapWhenShown("TextField"));
  game.Type("adminOn " + Config::Text("adminCode"));
  game.Tap("Send");
  game.Wait(kTransitionSeconds);
  EXPECT_TRUE(SettingManager::GetBool(SettingName::AdminMode));
  EXPECT_TRUE(DevelopersRowsShow());

  const int scene = Scenes::Current().Id();
  game.Tap("Back");
  ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  EXPECT_NE(Scenes::Current().Id(), scene) << "admin mode asks for a new scene";
  OpenSettings();
  EXPECT_TRUE(DevelopersRowsShow());
}

}  // namespace
}  // namespace purrlo::test
