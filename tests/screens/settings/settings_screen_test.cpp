// The settings screen on the home canvas: which rows it shows and saves, what reset to defaults
// leaves alone, and the hidden gesture that turns admin mode on.

#include "screens/settings/settings_screen.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "engine/base/enum_names.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"
#include "engine/ui/stack.h"
#include "screens/settings/settings_layout.h"
#include "screens/settings/slider_setting.h"
#include "screens/settings/toggle_setting.h"
#include "screens/song_windows_fixture.h"
#include "services/links/deep_link_manager.h"
#include "services/remote/remote_config.h"

namespace purrlo::test {
namespace {

const std::vector<screens::DeveloperTool> kNoTools;

using core::SettingManager;
using core::SettingName;
using screens::SettingsScreen;
using screens::SliderSetting;
using screens::ToggleSetting;

core::SongInfo Song(std::string id) {
  core::SongInfo song;
  song.id = std::move(id);
  song.name = song.id;
  song.enabled = true;
  song.unlockType = "Free";
  return song;
}

class SettingsScreenTest : public SongWindows {
 protected:
  // With the remote defaults, menu interstitials wait as long after a screen opens as they do in
  // the game.
  SettingsScreenTest() { services::RemoteConfig::AddDefaults(); }

  // As the scene starts: the screen made, and hidden.
  SettingsScreen& Build() {
    if (screen != nullptr) screen->GetNode().Parent()->Destroy();
    screen = &Spawn(screens::BuildSettingsScreen, Scenes::Current(), kNoTools);
    screen->GetNode().SetActive(false);
    engine.Step();
    return *screen;
  }

  // As the home menu opens it.
  void Open() {
    if (State() != GameState::Home && State() != GameState::ActionPhase) {
      ASSERT_TRUE(States().ChangeToHome(false));
    }
    ASSERT_TRUE(engine.WaitUntil([] { return State() == GameState::ActionPhase; }, 1));
    ASSERT_TRUE(States().ChangeToSettings());
    screen->Show();
    engine.Wait(1);
  }

  template <typename Row>
  Row& RowOf(SettingName setting) const {
    Node* row = screen->GetNode().Find(std::string(NameOf(setting)) + "Row");
    return *row->Get<Row>();
  }

  bool IsShown(SettingName setting) const {
    return screen->GetNode().Find(std::string(NameOf(setting)) + "Row")->IsActive();
  }

  // The sound switched off and on again, as often as that, at a place of the sensitivity slider.
  void SwitchSoundOnAt(float sensitivity, int times) {
    RowOf<SliderSetting>(SettingName::TouchSensitivity).slider->SetValue(sensitivity);
    Toggle& sound = *RowOf<ToggleSetting>(SettingName::Sound).toggle;
    for (int time = 0; time < times; ++time) {
      sound.SetOn(false);
      sound.SetOn(true);
    }
  }

  SettingsScreen* screen = nullptr;
};

TEST_F(SettingsScreenTest, OutsideAdminModeOnlyThePlayersRowsShowAndTheGameGoesHome) {
  Build();
  Open();
  EXPECT_TRUE(IsShown(SettingName::Sound));
  EXPECT_TRUE(IsShown(SettingName::Language));
  EXPECT_FALSE(IsShown(SettingName::AdminMode));
  EXPECT_FALSE(IsShown(SettingName::MoveSpeed));
  EXPECT_FALSE(screen->GetNode().Find("DeveloperButtons")->IsActive());

  // What the game hears once the screen has gone: the state, and the sound as stored.
  std::vector<std::pair<GameState, bool>> heard;
  const Scope listening;
  SettingManager::OnSettingsChanged.Listen(listening, [&heard] {
    heard.emplace_back(State(), SettingManager::GetBool(SettingName::Sound));
  });
  engine.Tap("Sound");
  EXPECT_TRUE(SettingManager::GetBool(SettingName::Sound)) << "stored before leaving";
  engine.Tap("Back");
  engine.Wait(1);
  EXPECT_THAT(State(), testing::AnyOf(GameState::Home, GameState::ActionPhase));
  EXPECT_THAT(heard, testing::ElementsAre(std::pair{GameState::Home, false}));
  EXPECT_FALSE(screen->GetNode().IsActive());
  EXPECT_EQ(core::BackPressHandler::Top(), nullptr);
}

// Each place by the whole part of the slider, in any order; the slider moved starts the count
// again, and a place that is none of the four counts nothing.
TEST_F(SettingsScreenTest, TheSoundSwitchedOnFiveTimesAtEachOfFourPlacesTurnsAdminModeOn) {
  const struct {
    const char* plan;
    std::vector<std::pair<float, int>> steps;
    bool turnsOn;
  } plans[] = {
      {"five at each place", {{1, 5}, {2.5f, 5}, {7.9f, 5}, {8, 5}}, true},
      {"in another order, and more", {{8, 7}, {1, 5}, {7, 6}, {2, 5}}, true},
      {"four at one place", {{1, 5}, {2, 4}, {7, 5}, {8, 5}}, false},
      {"the slider moved within a place", {{1, 3}, {1.5f, 2}, {2, 5}, {7, 5}, {8, 5}}, false},
      {"another place for one of them", {{1, 5}, {2, 5}, {5, 5}, {8, 5}}, false},
  };
  for (const auto& [plan, steps, turnsOn] : plans) {
    SCOPED_TRACE(plan);
    SettingManager::SetBool(SettingName::AdminMode, false);
    Build();
    Open();
    for (const auto& [sensitivity, times] : steps) SwitchSoundOnAt(sensitivity, times);
    EXPECT_EQ(SettingManager::GetBool(SettingName::AdminMode), turnsOn);
    EXPECT_EQ(screen->IsAdminModeEnabled(), turnsOn);
    EXPECT_EQ(RowOf<ToggleSetting>(SettingName::AdminMode).toggle->IsOn(), turnsOn);
    engine.Step();
    EXPECT_EQ(IsShown(SettingName::MoveSpeed), turnsOn);
    ASSERT_TRUE(States().ChangeToHome(false));
  }
}

// The rows that admin mode hid as the screen was made are not saved before a new scene makes
// the screen again, even once the gesture has shown them.
TEST_F(SettingsScreenTest, RowsHiddenAsTheScreenWasMadeAreNotSaved) {
  Build();
  Open();
  for (const float place : SettingsScreen::kAdminGesturePositions) SwitchSoundOnAt(place, 5);
  engine.Step();
  ASSERT_TRUE(IsShown(SettingName::ShowPerformanceStats));
  RowOf<ToggleSetting>(SettingName::ShowPerformanceStats).toggle->SetOn(true);

  screen->LoadTemporarySettingsAsNewSettings();
  EXPECT_FALSE(SettingManager::GetBool(SettingName::ShowPerformanceStats));
  EXPECT_TRUE(SettingManager::GetBool(SettingName::AdminMode));

  Build();
  Open();
  RowOf<ToggleSetting>(SettingName::ShowPerformanceStats).toggle->SetOn(true);
  EXPECT_TRUE(screen->LoadTemporarySettingsAsNewSettings()) << "the stats show in a new scene";
  EXPECT_TRUE(SettingManager::GetBool(SettingName::ShowPerformanceStats));
}

TEST_F(SettingsScreenTest, ResetLeavesTheAdminModeRowAndTheRowsThatRetainTheirValues) {
  SettingManager::SetBool(SettingName::AdminMode, true);
  Build();
  Open();
  RowOf<ToggleSetting>(SettingName::Sound).toggle->SetOn(false);
  RowOf<SliderSetting>(SettingName::MoveSpeed).slider->SetValue(9);
  RowOf<ToggleSetting>(SettingName::TutorialPassed).toggle->SetOn(true);

  engine.Tap("ResetSettings");
  engine.Wait(0.5);
  engine.Tap("Confirm");
  engine.Wait(0.5);
  screen->LoadTemporarySettingsAsNewSettings();
  EXPECT_TRUE(SettingManager::GetBool(SettingName::Sound));
  EXPECT_FLOAT_EQ(SettingManager::GetFloat(SettingName::MoveSpeed), 6.5f);
  EXPECT_TRUE(SettingManager::GetBool(SettingName::TutorialPassed));
  EXPECT_TRUE(SettingManager::GetBool(SettingName::AdminMode));
  EXPECT_TRUE(RowOf<ToggleSetting>(SettingName::AdminMode).toggle->IsOn());
}

// A developer's fresh start erases what the player had only once it is confirmed, and then ends
// the game.
TEST_F(SettingsScreenTest, ClearingTheDataAsksFirstAndThenStartsAfreshAndQuits) {
  SettingManager::SetBool(SettingName::AdminMode, true);
  Preferences::SetInt("songUnlocked.ode_to_joy", 1);
  Build();
  Open();
  screen->ClearData();
  engine.Wait(0.5);
  engine.Tap("Cancel");
  engine.Wait(0.5);
  EXPECT_TRUE(Preferences::Has("songUnlocked.ode_to_joy"));
  EXPECT_FALSE(Application::IsQuitting());

  screen->ClearData();
  engine.Wait(0.5);
  engine.Tap("Confirm");
  engine.Wait(0.5);
  EXPECT_FALSE(Preferences::Has("songUnlocked.ode_to_joy"));
  EXPECT_TRUE(SettingManager::GetBool(SettingName::AdminMode));
  EXPECT_TRUE(Application::IsQuitting());
}

// Saved and gone, as by the back button, with the linked song to play.
TEST_F(SettingsScreenTest, ALinkedSongBecomesCurrentAndTakesTheGameHome) {
  catalogue::JsonSongData songs;
  songs.listSongs = {Song("milk_and_cookies"), Song("ode_to_joy")};
  catalogue::SongManager::LoadCatalogue(songs);
  catalogue::SongManager::LoadCurrentSong();
  Build();
  Open();
  RowOf<ToggleSetting>(SettingName::Sound).toggle->SetOn(false);

  services::DeepLinkManager::onDeepLinkSong.Raise(
      *catalogue::SongManager::GetSongById("ode_to_joy"));
  EXPECT_EQ(State(), GameState::Home);
  EXPECT_EQ(catalogue::SongManager::GetCurrentSong()->id, "ode_to_joy");
  EXPECT_FALSE(SettingManager::GetBool(SettingName::Sound));
  engine.Wait(1);
  EXPECT_FALSE(screen->GetNode().IsActive());
}

TEST(SettingsScreenOnAWideScreen, KeepsItsListAsWideAsTheDesignScreenInTheMiddle) {
  EngineSetup setup;
  setup.device.SetScreen({768, 1024});
  TestEngine engine(std::move(setup));
  SettingsScreen& screen = Spawn(screens::BuildSettingsScreen, Scenes::Current(), kNoTools);
  const Stack& list = *screen.GetNode().Find("List")->Find("Content")->Get<Stack>();
  // The canvas is 1440 wide; the list has its own margin of 40 on each side besides.
  EXPECT_FLOAT_EQ(list.options.padding.left, 40 + 180);
  EXPECT_FLOAT_EQ(list.options.padding.right, 40 + 180);
}

}  // namespace
}  // namespace purrlo::test
