#include <string>

#include "meta/themes/theme_manager.h"
#include "meta/tower/tower_data.h"
#include "screens/tower/building_floor.h"
#include "tower_story.h"

namespace purrlo::test {
namespace {

using meta::BuildingManager;

// Enough for the first floor's cheapest choices and its second place.
constexpr int kPurse = 5000;
// A build: the hammer's fifteen swings, its shrinking and the zoom.
constexpr double kBuildSeconds = 3;

class TowerFinishStory : public TowerStory {
 protected:
  TowerFinishStory() {
    PassTheTowerIntroduction();
    Preferences::SetInt(meta::CurrencyManager::KeyOf(meta::CurrencyType::Coin), kPurse);
    Preferences::Save();
  }

  // Every slot of the floor takes its first choice, the slots that others open last.
  void FurnishByHammer(const meta::FloorData& floor) {
    for (const bool opensLater : {false, true}) {
      for (const meta::DecorationSlotData& slot : floor.decorationSlots) {
        if (slot.decorationSlotIDRequire.empty() == opensLater) continue;
        Tap("Build " + slot.id);
        Tap("Unlock:" + slot.decorations.front().id);
        game.Wait(kBuildSeconds);
      }
    }
  }

  void Seat(const std::string& place, const std::string& cat) {
    Tap("Place:" + place);
    if (game.IsTappable("UnlockPlace")) Tap("UnlockPlace");
    Tap("Choose:" + cat);
    Tap("Close");
  }
};

TEST_F(TowerFinishStory, AFloorFurnishedByTouchIsFinishedAndGivesItsRoom) {
  OpenTower();
  const meta::FloorData& floor = *meta::TowerData::Packaged().FindFloor("F01");
  FurnishByHammer(floor);
  Seat("F01_CatBasket", "Brown_Cat");
  EXPECT_EQ(BuildingManager::IsFinishFloorByID("F01"), 0);
  EXPECT_FALSE(Floor("F01").IsRewardWaiting());

  // The last place filled finishes the floor, and its rosette calls.
  Seat("F01_CatVeranda", "White_Cat");
  EXPECT_EQ(BuildingManager::IsFinishFloorByID("F01"), 1);
  EXPECT_TRUE(Floor("F01").IsRewardWaiting());
  EXPECT_EQ(game.Coins(), kPurse - 200 - 300 - 400 - 800);

  Tap("Reward");
  Tap("Claim");
  EXPECT_TRUE(meta::ThemeManager::IsThemeUnlocked(meta::BackgroundTheme::Wedding));
  EXPECT_FALSE(Floor("F01").IsRewardWaiting());
  Tap("Close");

  LeaveTower();
  game.Restart();
  OpenTower();
  EXPECT_EQ(BuildingManager::IsFinishFloorByID("F01"), 1);
  EXPECT_FALSE(Floor("F01").IsRewardWaiting());
  EXPECT_TRUE(meta::ThemeManager::IsThemeUnlocked(meta::BackgroundTheme::Wedding));
}

}  // namespace
}  // namespace purrlo::test
