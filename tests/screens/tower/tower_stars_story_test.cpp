#include "screens/tower/building_floor.h"
#include "screens/tower/building_tower.h"
#include "tower_story.h"

namespace purrlo::test {
namespace {

using screens::BuildingFloor;

class TowerStarsStory : public TowerStory {};

TEST_F(TowerStarsStory, StarsFromSongsCountUpOnTheBarsAndOpenTheFloorsTheyReach) {
  PassTheTowerIntroduction();
  // Songs have brought six stars since the last visit: enough for the second floor (7), not for
  // the third (11).
  Preferences::SetInt(catalogue::ScoresManager::TOTAL_STAR, 9);
  Preferences::Save();
  OpenTower();

  // Seven floors, the lowest first in the list and lowest on the screen.
  const auto& floors = Screen().Tower().GetFloors();
  ASSERT_EQ(floors.size(), 7u);
  EXPECT_EQ(floors.front()->Id(), "F01");
  EXPECT_LT(floors.front()->FloorImage().WorldPosition().y,
            floors.back()->FloorImage().WorldPosition().y);

  // While the stars count up, the screen waits, and then it is the player's again.
  EXPECT_FALSE(Screen().IsInteractable());
  game.Wait(BuildingFloor::kProgressDelaySeconds + BuildingFloor::kProgressSeconds + 0.5);
  EXPECT_TRUE(Screen().IsInteractable());
  EXPECT_FALSE(Floor("F02").IsLocked());
  EXPECT_TRUE(meta::BuildingManager::CheckFloorUnlockedAndNotOpened("F02"));
  EXPECT_TRUE(Floor("F03").IsLocked());
  EXPECT_EQ(Floor("F03").LastStarText(), "9");
  EXPECT_NEAR(Floor("F03").BarProgress(), 9.f / 11, 1e-3);

  // Leaving keeps the stars seen, so the next visit counts nothing up.
  LeaveTower();
  EXPECT_EQ(meta::BuildingManager::GetLastStar(), 9);
  game.Restart();
  OpenTower();
  EXPECT_TRUE(Screen().IsInteractable());
  EXPECT_FALSE(Floor("F02").IsLocked());
  EXPECT_EQ(Floor("F03").LastStarText(), "9");
}

TEST_F(TowerStarsStory, AFloorOutOfReachRefusesToOpenWithAReasonAndTheBackKeyGoesHome) {
  PassTheTowerIntroduction();
  OpenTower();
  ASSERT_TRUE(Floor("F02").IsLocked());
  Floor("F02").OnClickUnlockRoom();
  ASSERT_TRUE(game.WaitUntil(
      [this] { return game.Says("You need more stars for this floor. Stars come from songs."); },
      2));
  Tap("OK");
  EXPECT_TRUE(Floor("F02").IsLocked());

  game.Press(Key::Escape);
  ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, kLoadSeconds + 5)) << NameOf(game.State());
  EXPECT_EQ(Scenes::Current().Name(), "Main");
}

}  // namespace
}  // namespace purrlo::test
