/*
 * Checks the gameplay tunables against stored settings, the current song and the scene around
 * them. The fixture puts up a game system, and each test then makes the component itself, so what
 * is set before or after that moment is part of what is tested. Some values are fixed when the
 * component is made, while others are read from the settings at each call.
 */
#include "notes/tunables/gameplay_scene_tester_setting.h"

#include <gmock/gmock.h>

#include "catalogue/song_manager.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using core::SettingName;
using notes::GameplaySceneTesterSetting;
using testing::Contains;
using testing::HasSubstr;

// Remembers the share that it was placed at.
class Shelf : public Component, public notes::IScreenPercentagePosition {
 public:
  void SetPosition(float share) override { placedAt = share; }
  // Starts below zero, which no share of a screen is, so a shelf that was never placed can't pass
  // for one placed at 0.
  float placedAt = -1;
};

class Tunables : public testing::Test {
 protected:
  // The engine is a member, so it is already constructed when this body reaches for the scene
  // root.
  Tunables() { Scenes::Root().AddChild("Managers").Add<core::GameSystem>(); }

  // The tagged bar is in place before the component is added, because adding it already runs its
  // waking work. A test that needs other objects found on waking must create them before calling
  // this.
  GameplaySceneTesterSetting& Make() {
    Node& scene = Scenes::Root().AddChild("Gameplay");
    scene.AddChild("SyncBar").SetTag(GameplaySceneTesterSetting::kSyncBarTag);
    scene.FindTagged(GameplaySceneTesterSetting::kSyncBarTag)->SetPosition({0, -2.5f});
    return scene.Add<GameplaySceneTesterSetting>(*core::NoteThemeSO::Packaged("IceCream"));
  }

  TestEngine engine;
};

// The stored speed excludes the game speed: 7 stays 7 in the settings and reads as 7 * 2 = 14. The
// game speed itself is held between 1 and 3, so 0.5 becomes 1 and 4 becomes 3.
TEST_F(Tunables, TheSpeedIsStoredPlainAndReadTimesTheGameSpeed) {
  GameplaySceneTesterSetting& tunables = Make();
  tunables.SetGameSpeed(2);
  EXPECT_FLOAT_EQ(tunables.NotesMoveSpeed(), 13);
  tunables.SetNotesMoveSpeed(7);
  EXPECT_FLOAT_EQ(SettingManager::GetFloat(SettingName::MoveSpeed), 7);
  EXPECT_FLOAT_EQ(tunables.NotesMoveSpeed(), 14);

  tunables.SetGameSpeed(0.5f);
  EXPECT_FLOAT_EQ(tunables.GameSpeed(), 1);
  tunables.SetGameSpeed(4);
  EXPECT_FLOAT_EQ(tunables.GameSpeed(), 3);
  tunables.ResetEndlessSettings();
  EXPECT_FLOAT_EQ(tunables.GameSpeed(), 1);
}

TEST_F(Tunables, CachedValuesAreThoseOfWhenTheSceneWasMade) {
  GameplaySceneTesterSetting& tunables = Make();
  SettingManager::SetFloat(SettingName::TimeStep, 0.5f);
  SettingManager::SetFloat(SettingName::Latency, 0.04f);
  // The time step keeps its earlier 0.25 although 0.5 was stored after the making; the latency
  // follows the new setting.
  EXPECT_FLOAT_EQ(tunables.LongNoteTimestep(), 0.25f);
  EXPECT_FLOAT_EQ(GameplaySceneTesterSetting::Latency(), 0.04f);

  core::SongInfo song;
  song.id = "slow_start";
  song.firstDelayTime = 2;
  catalogue::SongManager::SetCurrentSong(std::make_shared<core::SongInfo>(song));
  // The song's own 2 seconds come on top of a base delay of 1.
  EXPECT_FLOAT_EQ(tunables.SongStartDelay(), 3);
}

TEST_F(Tunables, EndlessModeWaitsForTheTutorialAndPlaysWithOneLife) {
  GameplaySceneTesterSetting& tunables = Make();
  SettingManager::SetBool(SettingName::IsEndless, true);
  EXPECT_FALSE(GameplaySceneTesterSetting::IsEndlessMode());
  // Asking for the mode before the tutorial is passed also clears the stored flag, so it has to be
  // set again below.
  EXPECT_FALSE(SettingManager::GetBool(SettingName::IsEndless));

  SettingManager::SetBool(SettingName::TutorialPassed, true);
  SettingManager::SetDefault(SettingName::LifeCount, 3);
  GameplaySceneTesterSetting::SetIsEndlessMode(true);
  tunables.ResetEndlessSettings();
  EXPECT_EQ(GameplaySceneTesterSetting::LifeCount(), 1);
  GameplaySceneTesterSetting::SetIsEndlessMode(false);
  // Leaving endless mode doesn't bring back the default of 3 lives.
  EXPECT_EQ(GameplaySceneTesterSetting::LifeCount(), 1);
}

TEST_F(Tunables, WakingPlacesTheShelvesAndThenTellsOnceWhereTheSyncBarIs) {
  Shelf& shelf = Scenes::Root().AddChild("Shelf").Add<Shelf>();
  int told = 0;
  Scope listening;
  GameplaySceneTesterSetting::OnFinishReadingValues.Listen(listening, [&told] { ++told; });
  GameplaySceneTesterSetting& tunables = Make();
  EXPECT_FLOAT_EQ(shelf.placedAt, 0.4f);
  // The shelf is placed during the making, but listeners hear only from the first step; the second
  // step shows that they aren't told again.
  EXPECT_EQ(told, 0);
  engine.Step();
  engine.Step();
  EXPECT_EQ(told, 1);
  EXPECT_FLOAT_EQ(tunables.GetSyncPositionY(), -2.5f);
}

TEST_F(Tunables, LanesAndSkinsOutsideTheirListsFallBackAndSaySo) {
  GameplaySceneTesterSetting& tunables = Make();
  EXPECT_EQ(tunables.GetLaneColorOfOneCat(core::CatIndex::Right), core::ThemeColor::Pink);
  EXPECT_EQ(tunables.GetLaneColorOfOneCat(core::CatIndex::None), core::ThemeColor::Brown);
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("Invalid index")));
  EXPECT_EQ(tunables.GetCatSkinName(notes::CatSkin::Reindeer), "Reindeer_Cat");
  EXPECT_EQ(tunables.GetCatSkinName(static_cast<notes::CatSkin>(6)), "");
  EXPECT_EQ(tunables.GetTheme().name, "IceCream");
}

}  // namespace
}  // namespace purrlo::test
