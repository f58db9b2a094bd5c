// A developer tunes the play from the settings screen: a value typed into the panel or set by its
// slider is written at once, saved by the save button, and read by the scene that the save makes
// anew; the panel takes no number at or below nothing, and the back key leads home.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "core/settings/setting_manager.h"
#include "devtools/developer_story.h"
#include "engine/scene/scenes.h"
#include "notes/items/eatable_collection.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::test {
namespace {

using core::GameState;
using core::SettingManager;
using core::SettingName;
using notes::GameplaySceneTesterSetting;
using testing::Contains;
using testing::FloatNear;

class TuningPanelStory : public DeveloperStory {
 protected:
  TuningPanelStory() { Start(); }

  // Saves, and waits for the scene made anew.
  void Save() {
    const int scene = Scenes::Current().Id();
    game.Tap("Save");
    ASSERT_TRUE(game.WaitUntil([scene] { return Scenes::Current().Id() != scene; }, 5));
    ASSERT_TRUE(game.WaitFor(GameState::ActionPhase, 10));
  }

  int InvalidValueWarnings() const {
    return static_cast<int>(std::ranges::count_if(game.LogLines(), [](const std::string& line) {
      return line.find("Invalid value") != std::string::npos;
    }));
  }

  static const GameplaySceneTesterSetting& Tunables() {
    return *GameplaySceneTesterSetting::Instance();
  }
};

// World units a second that the food falls, over a second of the song.
float FallSpeed(Story& game) {
  const Node& notes = notes::EatableCollection::Instance()->GetNode();
  const float from = notes.WorldPosition().y;
  game.Wait(1);
  return from - notes.WorldPosition().y;
}

TEST_F(TuningPanelStory, AMoveSpeedTypedAndSavedIsTheSpeedOfTheNextSong) {
  OpenTuning();
  ASSERT_TRUE(ScrollTo("VarPanelMoveSpeed"));
  EXPECT_EQ(game.ShownText("VarPanelMoveSpeed"), "6.5");
  Enter("VarPanelMoveSpeed", "10");
  EXPECT_EQ(game.ShownText("VarPanelMoveSpeed"), "10");
  EXPECT_FALSE(game.IsShown("VarPanelMoveSpeedField"));
  Save();

  EXPECT_FLOAT_EQ(SettingManager::GetFloat(SettingName::MoveSpeed), 10);
  EXPECT_FLOAT_EQ(Tunables().NotesMoveSpeed(), 10 * Tunables().GameSpeed());
  game.PlayWell();
  ASSERT_TRUE(game.WaitFor(GameState::Playing));
  // Past the start delay, when the food falls by the song's clock.
  game.Wait(Tunables().SongStartDelay() + 1);
  EXPECT_THAT(FallSpeed(game), FloatNear(10, 0.2f));
}

TEST_F(TuningPanelStory, TheScorePerStepTakesOnlyAWholeNumberAboveNothing) {
  OpenTuning();
  ASSERT_TRUE(ScrollTo("VarPanelScorePerTimestep"));
  EXPECT_EQ(game.ShownText("VarPanelScorePerTimestep"), "3");

  for (const char* refused : {"0", "-2"}) {
    const int warnings = InvalidValueWarnings();
    Enter("VarPanelScorePerTimestep", refused);
    EXPECT_EQ(InvalidValueWarnings(), warnings + 1) << refused;
    EXPECT_EQ(game.ShownText("VarPanelScorePerTimestep"), "3") << refused;
    EXPECT_FALSE(game.IsShown("VarPanelScorePerTimestepField")) << refused;
  }
  // No number at all: the field stays open with it, and nothing is written.
  Enter("VarPanelScorePerTimestep", "4.5");
  EXPECT_EQ(game.ShownText("VarPanelScorePerTimestepField"), "4.5");
  EXPECT_EQ(Tunables().LongNoteScorePerTimestep(), 3);

  Enter("VarPanelScorePerTimestep", "4");
  EXPECT_EQ(game.ShownText("VarPanelScorePerTimestep"), "4");
  EXPECT_EQ(Tunables().LongNoteScorePerTimestep(), 4);
  EXPECT_EQ(SettingManager::GetInt(SettingName::ScorePerStep), 4);
}

TEST_F(TuningPanelStory, ASliderReadsTwoDecimalsAsItMovesAndOneAsThePanelOpensAgain) {
  OpenTuning();
  EXPECT_EQ(game.ShownText("VarPanelInvincibleTimeSliderValue"), "0.0");
  // Halfway along a track from 0 to 3.
  const Box track =
      Scenes::Current().Find("VarPanelInvincibleTimeSlider")->Find("Track")->Rect().OnScreen();
  game.Tap(driver::FlipVertically(track.Center()));
  const float moved = GameplaySceneTesterSetting::InvincibleTime();
  EXPECT_THAT(moved, FloatNear(1.5f, 0.05f));
  EXPECT_EQ(game.ShownText("VarPanelInvincibleTimeSliderValue"), fmt::format("{:.2f}", moved));
  Save();

  OpenTuning();
  EXPECT_EQ(game.ShownText("VarPanelInvincibleTimeSliderValue"), fmt::format("{:.1f}", moved));
}

TEST_F(TuningPanelStory, TheBackKeyLeadsHomeAndClosesThePanelAndTheSettings) {
  OpenTuning();
  game.Press(Key::Escape);
  EXPECT_THAT((std::array{GameState::Home, GameState::ActionPhase}), Contains(game.State()));
  game.Wait(kTransitionSeconds);
  EXPECT_FALSE(game.IsShown("Save"));
  EXPECT_FALSE(game.IsShown("Tuning"));
  // The menu is the player's again.
  EXPECT_TRUE(game.TapWhenShown("Settings"));
  EXPECT_EQ(game.State(), GameState::Settings);
}

}  // namespace
}  // namespace purrlo::test
