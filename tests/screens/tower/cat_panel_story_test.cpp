/*
 * Plays the tower's cat panel by touch: a place is tapped to open the panel, then a button in its
 * list is dragged into reach and tapped to choose or unlock a cat. The results are checked both on
 * the screen, through the places and the panel's cells, and in what the managers store. The panel
 * stays open after a choice, so a test taps Close before it turns to another place, and goes
 * straight on to the list when it stays with the same one.
 */
#include <map>
#include <string>

#include "meta/shop/shop_manager.h"
#include "meta/tower/tower_data.h"
#include "screens/tower/character_icon.h"
#include "screens/tower/character_select_panel.h"
#include "screens/tower/character_slot.h"
#include "tower_story.h"

namespace purrlo::test {
namespace {

using meta::BuildingManager;
using screens::CharacterSlot;

class CatPanelStory : public TowerStory {
 protected:
  CatPanelStory() { PassTheTowerIntroduction(); }

  // Looked up afresh at each call, like the places below, so that no reference is carried over a
  // restart of the game.
  static screens::CharacterSelectPanel& Panel() { return Screen().Cats(); }

  // Throws when no floor has the place, so a mistyped id ends the test instead of passing for an
  // empty place.
  static CharacterSlot& Place(const std::string& id) {
    for (const auto& floor : Screen().Tower().GetFloors()) {
      for (const auto& place : floor->CharacterSlots()) {
        if (place->Id() == id) return *place;
      }
    }
    throw std::out_of_range(id);
  }

  static std::string CatIn(const std::string& place) {
    const meta::CharacterData* cat = Place(place).GetCharacterData();
    return cat != nullptr ? cat->id : "";
  }

  // Opens the panel of the place and taps the cat's button.
  void Choose(const std::string& place, const std::string& cat) {
    OpenPanel(place);
    TapInTheList("Choose:" + cat);
  }

  // Drags the panel's list toward the button until it can be tapped, and taps it.
  void TapInTheList(const std::string& button) {
    // Bounds the search. A button still out of reach after eight drags is tapped all the same, and
    // that tap is left to report the failure.
    constexpr int kMostDrags = 8;
    for (int drag = 0; drag < kMostDrags && !game.IsTappable(button); ++drag) {
      const Box list = Panel().GetNode().Find("List")->Rect().OnScreen();
      const Node* target = Panel().GetNode().Find(button);
      ASSERT_NE(target, nullptr) << button;
      // A finger moved up brings up what lies below.
      const float way = target->WorldPosition().y < list.Center().y ? 1.f : -1.f;
      // The finger covers half the list's height, centred on its middle. With the centre at 500
      // and a height of 400, a button below the centre gives way 1 and a drag from 400 up to 600;
      // one above gives -1 and a drag from 600 down to 400.
      const Vec2 from{list.Center().x, list.Center().y - way * list.Size().y / 4};
      const Vec2 to{from.x, from.y + way * list.Size().y / 2};
      game.Drag(driver::FlipVertically(from), driver::FlipVertically(to), 0.5);
      game.Wait(kSettleSeconds);
    }
    Tap(button);
  }

  void OpenPanel(const std::string& place) {
    ASSERT_TRUE(game.TapWhenShown("Place:" + place, 2)) << place;
    ASSERT_TRUE(game.WaitUntil([] { return Panel().IsAppeared(); }, 2));
    game.Wait(kSettleSeconds);
  }

  // Every cat stored in a place of the tower, and the places it is stored in.
  static std::map<std::string, int> PlacesOfEachCat() {
    // Counts from the stored data, not from what the screen draws. Empty places are skipped, so a
    // cat that lives nowhere has no entry, and a count of 2 means that a move left the cat behind
    // in its old place.
    std::map<std::string, int> places;
    for (const meta::FloorData& floor : meta::TowerData::Packaged().floors) {
      for (const meta::CharacterSlotData& place : floor.characterSlots) {
        const std::string cat = BuildingManager::GetCharacterInSlot(place.id);
        if (!cat.empty()) ++places[cat];
      }
    }
    return places;
  }

  static void ExpectNoCatInTwoPlaces() {
    for (const auto& [cat, count] : PlacesOfEachCat()) EXPECT_EQ(count, 1) << cat;
  }
};

TEST_F(CatPanelStory, CatsArePlacedMovedAndSwappedOnAFloorAndLiveInOnePlaceOnly) {
  Preferences::SetInt(meta::CurrencyManager::KeyOf(meta::CurrencyType::Coin), 500);
  Preferences::Save();
  OpenTower();
  Choose("F01_CatBasket", "Brown_Cat");
  EXPECT_EQ(CatIn("F01_CatBasket"), "Brown_Cat");
  EXPECT_EQ(BuildingManager::GetCatFloor("Brown_Cat"), 1);
  EXPECT_EQ(Panel().CellOf("Brown_Cat")->FloorBadgeText(), "01");
  EXPECT_TRUE(Panel().CellOf("Brown_Cat")->IsSelected());
  Tap("Close");

  // The second place costs 800 coins: refused with 500, and bought once there are more.
  OpenPanel("F01_CatVeranda");
  EXPECT_TRUE(Panel().IsLocked());
  Tap("UnlockPlace");
  EXPECT_TRUE(game.Says("You don’t have enough coins yet."));
  Tap("OK");
  meta::CurrencyManager::AddCurrency(meta::CurrencyType::Coin, 1000, true,
                                     core::CurrencyEarnLocation::command);
  Tap("UnlockPlace");
  EXPECT_FALSE(Panel().IsLocked());
  EXPECT_TRUE(Place("F01_CatVeranda").IsUnlocked());
  // 500 + 1000 - 800: the refused attempt took nothing and the second paid once.
  EXPECT_EQ(game.Coins(), 700);

  // The cat of the basket moves to the veranda at once, for it is the same floor.
  TapInTheList("Choose:Brown_Cat");
  EXPECT_EQ(CatIn("F01_CatVeranda"), "Brown_Cat");
  EXPECT_EQ(CatIn("F01_CatBasket"), "");
  // Another cat in the basket, then chosen for the veranda: the two change places.
  Tap("Close");
  Choose("F01_CatBasket", "White_Cat");
  Tap("Close");
  Choose("F01_CatVeranda", "White_Cat");
  EXPECT_EQ(CatIn("F01_CatVeranda"), "White_Cat");
  EXPECT_EQ(CatIn("F01_CatBasket"), "Brown_Cat");
  ExpectNoCatInTwoPlaces();

  // Both the swap and the bought place must outlast the restart.
  LeaveTower();
  game.Restart();
  OpenTower();
  EXPECT_EQ(CatIn("F01_CatVeranda"), "White_Cat");
  EXPECT_EQ(CatIn("F01_CatBasket"), "Brown_Cat");
  EXPECT_TRUE(Place("F01_CatVeranda").IsUnlocked());
}

TEST_F(CatPanelStory, ACatFromAnotherFloorMovesOnlyWhenThePlayerSaysSo) {
  Preferences::SetInt(catalogue::ScoresManager::TOTAL_STAR, 7);
  Preferences::SetInt(meta::BuildingManager::kLastStarKey, 7);
  // The second floor and its place are opened through the managers, without playing for them, so
  // that the test is about the move alone.
  BuildingManager::OpenRoom("F02");
  meta::ShopManager::Initialize();
  meta::ShopManager::UnlockItem(*meta::TowerData::Packaged().FindCharacterSlot("F02_CatWindowsill"),
                                false);
  Preferences::Save();
  OpenTower();
  Choose("F01_CatBasket", "Brown_Cat");
  Tap("Close");

  ScrollToFloor("F02");
  Choose("F02_CatWindowsill", "Brown_Cat");
  ASSERT_TRUE(game.Says("Move this cat?"));
  Tap("Cancel");
  // Until the player confirms, nothing has moved: the cat keeps its old place and the new one
  // stays empty.
  EXPECT_EQ(CatIn("F01_CatBasket"), "Brown_Cat");
  EXPECT_EQ(CatIn("F02_CatWindowsill"), "");

  TapInTheList("Choose:Brown_Cat");
  Tap("Confirm");
  EXPECT_EQ(CatIn("F01_CatBasket"), "");
  EXPECT_EQ(CatIn("F02_CatWindowsill"), "Brown_Cat");
  EXPECT_EQ(BuildingManager::GetCatFloor("Brown_Cat"), 2);
  EXPECT_EQ(Panel().CellOf("Brown_Cat")->FloorBadgeText(), "02");
  ExpectNoCatInTwoPlaces();
}

TEST_F(CatPanelStory, ACatOfThreeVideosCountsThemAndIsChosenWithTheLast) {
  OpenTower();
  OpenPanel("F01_CatBasket");
  screens::CharacterIcon& cell = *Panel().CellOf("Black_Cat");
  // A video closed too soon changes nothing.
  TapInTheList("Unlock:Black_Cat");
  ASSERT_TRUE(game.CloseTheVideoAfter(1));
  game.Wait(kSettleSeconds);
  EXPECT_EQ(meta::ShopManager::GetProgression(*cell.Data()), 0);
  // Only the first two of the three videos. The third is watched apart, after the check that the
  // basket is still empty, because it both unlocks the cat and puts it there without a further
  // tap.
  for (const int watched : {1, 2}) {
    TapInTheList("Unlock:Black_Cat");
    ASSERT_TRUE(game.WatchTheVideo());
    game.Wait(kSettleSeconds);
    EXPECT_EQ(meta::ShopManager::GetProgression(*cell.Data()), watched);
  }
  EXPECT_EQ(CatIn("F01_CatBasket"), "");
  TapInTheList("Unlock:Black_Cat");
  ASSERT_TRUE(game.WatchTheVideo());
  game.Wait(kSettleSeconds);
  EXPECT_TRUE(meta::ShopManager::IsItemUnlocked(*cell.Data(), false));
  EXPECT_EQ(CatIn("F01_CatBasket"), "Black_Cat");
}

}  // namespace
}  // namespace purrlo::test
