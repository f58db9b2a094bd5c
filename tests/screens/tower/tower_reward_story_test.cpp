// A floor's reward: its rosette opens the panel that counts the floor's filled places, and a
// floor with none left empty gives its room for good, to be picked in the shop and seen at home.

#include <string>
#include <vector>

#include "core/badges/notification_count.h"
#include "core/settings/setting_manager.h"
#include "engine/draw/sprite_view.h"
#include "meta/themes/theme_manager.h"
#include "screens/tower/building_floor.h"
#include "screens/tower/reward_panel.h"
#include "tower_story.h"

namespace purrlo::test {
namespace {

using meta::BackgroundTheme;
using meta::BuildingManager;
using meta::ThemeManager;
using screens::ItemBuildingReward;
using Look = screens::RewardPanel::Look;

class TowerRewardStory : public TowerStory {
 protected:
  TowerRewardStory() { PassTheTowerIntroduction(); }

  // Every decoration slot of the floor holds its first choice, and every place a cat.
  static void Furnish(const std::string& floorId, const std::vector<std::string>& cats) {
    meta::FloorData& floor = *meta::TowerData::Packaged().FindFloor(floorId);
    for (const meta::DecorationSlotData& slot : floor.decorationSlots) {
      BuildingManager::SetDecoration(slot.id, slot.decorations.front().id);
    }
    for (std::size_t i = 0; i < cats.size(); ++i) {
      BuildingManager::SetCharacter(floor.characterSlots[i].id, cats[i]);
    }
  }

  static void Empty(const std::string& slotId) { BuildingManager::SetDecoration(slotId, ""); }

  static screens::RewardPanel& Panel() { return Screen().Reward(); }

  static bool HasRewardDot(const std::string& floorId) {
    const Node* dot = Floor(floorId).RewardIcon().Find("Dot");
    return dot != nullptr && dot->IsActive();
  }

  // The floor's rosette, as its tap does, for a floor that is not in view.
  void OpenReward(const std::string& floorId) {
    Floor(floorId).OnClickReward();
    game.Wait(kSettleSeconds);
  }

  static std::vector<bool> Filled(const std::vector<ItemBuildingReward*>& cells) {
    std::vector<bool> filled;
    for (const ItemBuildingReward* cell : cells) {
      if (cell->GetNode().IsActive()) filled.push_back(cell->IsUnlocked());
    }
    return filled;
  }

  // Some sprite of that room's shows behind the cats.
  static bool RoomShows(std::string_view room) {
    const std::string prefix = "rooms/" + std::string(room) + "/";
    for (const SpriteView* view : Scenes::Current().GetAllActiveBelow<SpriteView>()) {
      if (view->sprite.Name().starts_with(prefix)) return true;
    }
    return false;
  }
};

TEST_F(TowerRewardStory, AFurnishedFloorGivesItsRoomForGoodToBePickedInTheShopAndSeenAtHome) {
  Furnish("F01", {"Brown_Cat", "White_Cat"});
  OpenTower();
  EXPECT_TRUE(HasRewardDot("F01"));

  Tap("Reward");
  ASSERT_TRUE(Panel().IsAppeared());
  EXPECT_TRUE(game.Says("Wedding Hall"));
  EXPECT_TRUE(game.Says("2/2"));
  EXPECT_TRUE(game.Says("4/4"));
  EXPECT_TRUE(game.Says("Toffee"));
  EXPECT_EQ(Panel().CurrentLook(), Look::Available);
  EXPECT_FALSE(ThemeManager::IsThemeUnlocked(BackgroundTheme::Wedding));

  Tap("Claim");
  EXPECT_TRUE(ThemeManager::IsThemeUnlocked(BackgroundTheme::Wedding));
  EXPECT_EQ(Panel().CurrentLook(), Look::Claimed);
  EXPECT_TRUE(game.Says("Claimed"));
  EXPECT_FALSE(game.IsShown("Claim"));
  EXPECT_FALSE(HasRewardDot("F01"));
  // Claiming gives the room and leaves the one in use.
  EXPECT_EQ(ThemeManager::CurrentTheme()->id, "Default");
  Tap("Close");
  EXPECT_FALSE(Panel().IsAppeared());
  LeaveTower();

  game.Restart();
  OpenTower();
  EXPECT_FALSE(HasRewardDot("F01"));
  Tap("Reward");
  EXPECT_EQ(Panel().CurrentLook(), Look::Claimed);
  Tap("Close");
  LeaveTower();

  ASSERT_TRUE(game.TapWhenShown("SelectSkins"));
  // The menu's interstitial, when the house shows one.
  if (game.WaitUntil([this] { return game.IsTappable("CloseButton"); }, 1)) {
    game.Tap("CloseButton");
  }
  Tap("Tab:Rooms");
  Tap("Choose:Wedding");
  EXPECT_EQ(ThemeManager::CurrentTheme()->id, "Wedding");
  Tap("Back");
  if (game.WaitUntil([this] { return game.IsTappable("CloseButton"); }, 1)) {
    game.Tap("CloseButton");
  }
  ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
  EXPECT_TRUE(RoomShows("wedding"));
  EXPECT_FALSE(RoomShows("default"));
}

TEST_F(TowerRewardStory, OneEmptySlotKeepsTheClaimShutAndItsTapGivesNothing) {
  Furnish("F01", {"Brown_Cat", "White_Cat"});
  Empty("F01_Garland");
  OpenTower();
  EXPECT_FALSE(HasRewardDot("F01"));

  Tap("Reward");
  EXPECT_EQ(Panel().CurrentLook(), Look::Locked);
  EXPECT_TRUE(game.Says("2/2"));
  EXPECT_TRUE(game.Says("3/4"));
  EXPECT_EQ(Filled(Panel().DecorationCells()), (std::vector<bool>{true, true, true, false}));
  ASSERT_TRUE(game.Visible("Claim"));
  EXPECT_FALSE(game.IsTappable("Claim"));
  game.Tap(game.Visible("Claim")->rect.Center());
  game.Wait(kSettleSeconds);
  EXPECT_FALSE(ThemeManager::IsThemeUnlocked(BackgroundTheme::Wedding));
  EXPECT_EQ(Panel().CurrentLook(), Look::Locked);
}

// One panel serves every floor, and nothing of the floor before shows on the next: not its look,
// not its pictures, not a cell that the next floor has no slot for.
TEST_F(TowerRewardStory, AFurnishedFloorThenAPartlyFilledOneShowsOnlyWhatTheSecondHolds) {
  Furnish("F01", {"Brown_Cat", "White_Cat"});
  meta::FloorData& lounge = *meta::TowerData::Packaged().FindFloor("F07");
  BuildingManager::SetCharacter(lounge.characterSlots[1].id, "Black_Cat");
  BuildingManager::SetDecoration(lounge.decorationSlots[0].id,
                                 lounge.decorationSlots[0].decorations[1].id);
  // A decoration of another floor stored in a slot is not one of the slot's choices.
  BuildingManager::SetDecoration(lounge.decorationSlots[1].id, "F01_PlumpCushion");
  OpenTower();

  Tap("Reward");
  EXPECT_EQ(Panel().CurrentLook(), Look::Available);
  EXPECT_EQ(Panel().RoomName(), "01 - Welcome Mat");
  EXPECT_EQ(Filled(Panel().DecorationCells()).size(), 4u);
  Tap("Close");

  OpenReward("F07");
  EXPECT_EQ(Panel().CurrentLook(), Look::Locked);
  EXPECT_TRUE(game.Says("1/2"));
  EXPECT_TRUE(game.Says("1/5"));
  EXPECT_EQ(Filled(Panel().CatCells()), (std::vector<bool>{false, true}));
  EXPECT_EQ(Filled(Panel().DecorationCells()),
            (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(Panel().DecorationCells()[0]->PreviewName(),
            lounge.decorationSlots[0].decorations[1].previewImage);
  EXPECT_EQ(Panel().CatCells()[0]->Name(), "");
  EXPECT_EQ(Panel().RoomName(), "07 - Grand Lounge");
}

TEST_F(TowerRewardStory, ARoomAlreadyOwnedShowsClaimedHoweverEmptyTheFloor) {
  // Claimed at an earlier visit.
  Preferences::SetFlag(std::string(ThemeManager::THEME_UNLOCK) + std::string("Wedding"));
  Preferences::Save();
  OpenTower();
  Tap("Reward");
  EXPECT_EQ(Panel().CurrentLook(), Look::Claimed);
  EXPECT_TRUE(game.Says("0/2"));
  EXPECT_FALSE(game.IsShown("Claim"));
  Tap("Close");

  // The developers' setting owns every room.
  core::SettingManager::SetBool(core::SettingName::UnlockAllItems, true);
  OpenReward("F02");
  EXPECT_EQ(Panel().CurrentLook(), Look::Claimed);
}

TEST_F(TowerRewardStory, ACatNoLongerInTheCatalogueLeavesItsPlaceEmptyAndUncounted) {
  Furnish("F01", {"Gone_Cat", "White_Cat"});
  OpenTower();
  Tap("Reward");
  EXPECT_EQ(Filled(Panel().CatCells()), (std::vector<bool>{false, true}));
  EXPECT_TRUE(game.Says("1/2"));
  EXPECT_EQ(Panel().CurrentLook(), Look::Locked);
  EXPECT_FALSE(game.IsTappable("Claim"));
}

// The reward panel stands over the others: a slot tapped while it shows puts it away, or the
// slot's panel would open unseen beneath it.
TEST_F(TowerRewardStory, ASlotTappedWhileTheRewardShowsOpensItsOwnPanelInSight) {
  OpenTower();
  const std::pair<std::string_view, std::string_view> kSlotsAndCells[] = {
      {"Build F01_Cushion", "Unlock:F01_PlumpCushion"},
      {"Place:F01_CatBasket", "Choose:Brown_Cat"}};
  for (const auto& [slot, cell] : kSlotsAndCells) {
    Tap("Reward");
    ASSERT_TRUE(Panel().IsAppeared());
    Tap(slot);
    EXPECT_FALSE(Panel().IsAppeared()) << slot;
    EXPECT_TRUE(game.IsTappable(cell)) << cell;
    Tap("Close");
  }
}

}  // namespace
}  // namespace purrlo::test
