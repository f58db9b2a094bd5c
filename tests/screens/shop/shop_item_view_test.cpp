// The cell of one shop item: the words and icon of its unlock button for each way of having it,
// and the flows of its button against a scripted advertising provider.

#include <gmock/gmock.h>

#include <cmath>

#include "core/settings/setting_manager.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/shop/shop_manager.h"
#include "screens/shop/shop_item_layout.h"
#include "screens/song_windows_fixture.h"
#include "services/localization/localized_text.h"

namespace purrlo::test {
namespace {

using core::ItemUnlockType;
using core::ListItemType;
using meta::ShopManager;
using screens::ShopItemView;

// Puts single shop cells on a canvas and checks what they show and what their unlock button does.
// A test builds an item with Item, stores any progress or setting it needs, and only then calls
// Show, which binds the item to a new cell and steps the engine once. The static helpers read the
// state back from the cell's named child nodes, while Tap presses the unlock button by its node
// name. Video tests then drive the inherited ads object by hand, earning or withholding the reward
// before closing, and wait briefly for the cell to take the answer.
class ShopCell : public SongWindows {
 protected:
  // Each call adds another row and leaves earlier ones on the canvas, so a test that shows two
  // items gives the second its own id to keep their node names apart.
  ShopItemView& Show(core::ShopItemData& item) {
    Node& row = canvas->AddChild("Row");
    row.Rect().Place(anchor::kCenter, {0, 0}, screens::kShopCellSize);
    ShopItemView& cell = Spawn(screens::BuildFoodCell, row);
    cell.SetData(item);
    engine.Step();
    return cell;
  }

  static core::ShopItemData Item(ItemUnlockType type, int price,
                                 ListItemType kind = ListItemType::Food) {
    core::ShopItemData item;
    item.id = "treat";
    item.itemType = kind;
    item.unlockType = type;
    item.price = price;
    return item;
  }

  static std::string LabelOf(const ShopItemView& cell) {
    return cell.GetNode().Find("Label")->Find("Text")->Get<Label>()->Text();
  }
  static bool IsLoading(const ShopItemView& cell) {
    return cell.GetNode().Find("Loading")->IsActive();
  }
  // Both conditions count: the component must be enabled and also accept input. Whether the
  // button's node is active is not looked at here.
  static bool IsUnlockEnabled(const ShopItemView& cell) {
    const auto* button = cell.GetNode()
                             .Find(std::string("Unlock:") + cell.GetData()->id)
                             ->Get<core::ButtonExtended>();
    return button->IsEnabled() && button->Interactable();
  }
  static Image& Picture(const ShopItemView& cell) {
    return *cell.GetNode().Find("Preview")->Get<Image>();
  }

  // The short wait gives a video that is ready time to open before the test looks.
  void Tap(const ShopItemView& cell) {
    engine.Tap(std::string("Unlock:") + cell.GetData()->id);
    engine.Wait(0.1);
  }
};

struct LabelCase {
  ItemUnlockType type;
  // What the price measures depends on the type: an amount for Currency, videos to watch for Ads,
  // a target for Progression. Progress 2 against a price of 3 videos reads "2/3".
  int price;
  int progress;
  ListItemType kind;
  const char* label;
};

class ShopCellLabels : public ShopCell, public testing::WithParamInterface<LabelCase> {};

TEST_P(ShopCellLabels, SayHowTheItemIsHad) {
  const LabelCase& c = GetParam();
  core::ShopItemData item = Item(c.type, c.price, c.kind);
  // Progress is stored before the cell exists, so the first label drawn already counts it.
  ShopManager::SetProgression(item, c.progress);
  const ShopItemView& cell = Show(item);
  EXPECT_EQ(LabelOf(cell), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShopCellLabels,
    testing::Values(LabelCase{ItemUnlockType::Currency, 1500, 0, ListItemType::Food, "1500"},
                    LabelCase{ItemUnlockType::Ads, 3, 0, ListItemType::Food, "0/3"},
                    LabelCase{ItemUnlockType::Ads, 3, 2, ListItemType::Food, "2/3"},
                    // One video: the word, for a cat too.
                    LabelCase{ItemUnlockType::Ads, 1, 0, ListItemType::Character, "Unlock"},
                    // Progress past a price that was lowered: the cat's own word.
                    LabelCase{ItemUnlockType::Ads, 2, 2, ListItemType::Character, "Adopt"},
                    LabelCase{ItemUnlockType::Progression, 5, 2, ListItemType::Food, "2/5"},
                    LabelCase{ItemUnlockType::Progression, 5, 5, ListItemType::Food, "Unlock"},
                    LabelCase{ItemUnlockType::Free, 0, 0, ListItemType::Decoration, "Free"}));

TEST_F(ShopCell, ProgressFillsThePictureAndAPriceOfNothingFillsItWhole) {
  core::ShopItemData item = Item(ItemUnlockType::Progression, 4);
  // 1 of 4 gives a fill of 0.25.
  ShopManager::SetProgression(item, 1);
  EXPECT_FLOAT_EQ(Picture(Show(item)).fill, 0.25f);

  core::ShopItemData free = Item(ItemUnlockType::Progression, 0);
  free.id = "given";
  // No progress is set for this id, so a plain division would be 0 / 0 and give NaN; the cell has
  // to treat a zero price as reached.
  const float fill = Picture(Show(free)).fill;
  EXPECT_TRUE(std::isfinite(fill));
  EXPECT_FLOAT_EQ(fill, 1);
}

TEST_F(ShopCell, AnItemNotOnOfferCannotBeUnlockedAndUnlockAllShowsEverythingOwned) {
  core::ShopItemData item = Item(ItemUnlockType::NotAvailable, 0);
  EXPECT_FALSE(IsUnlockEnabled(Show(item)));

  // Set before the second cell is made, so that an item with a high price and no purchase shows as
  // owned.
  core::SettingManager::SetBool(core::SettingName::UnlockAllItems, true);
  core::ShopItemData priced = Item(ItemUnlockType::Currency, 99999);
  priced.id = "dear";
  const ShopItemView& cell = Show(priced);
  EXPECT_TRUE(cell.IsUnlocked());
  EXPECT_TRUE(cell.GetNode().Find("Choose:dear")->IsActive());
  EXPECT_FALSE(cell.GetNode().Find("Unlock:dear")->IsActive());
}

TEST_F(ShopCell, ADailyRewardItemDueShowsItsWordYetIsOnlyGivenByTheDailyReward) {
  // Day 6 claimed against the item's 5 is enough for the label to change to the cat's word, but
  // the tap below must neither unlock the item nor open a video.
  Preferences::SetInt(meta::DailyRewardManager::kClaimedDayKey, 6);
  core::ShopItemData item = Item(ItemUnlockType::DailyReward, 5, ListItemType::Character);
  ShopItemView& cell = Show(item);
  EXPECT_EQ(LabelOf(cell), "Adopt");
  Tap(cell);
  EXPECT_FALSE(cell.IsUnlocked());
  EXPECT_FALSE(ads->IsShowing(AdFormat::Rewarded));
}

TEST_F(ShopCell, EachVideoWatchedToTheEndCountsAndTheLastUnlocks) {
  core::ShopItemData item = Item(ItemUnlockType::Ads, 2);
  ShopItemView& cell = Show(item);
  // A failed ASSERT_TRUE in here leaves only the lambda, so the test goes on to its later checks.
  const auto watch = [&](bool toTheEnd) {
    Tap(cell);
    ASSERT_TRUE(engine.WaitUntil([this] { return ads->IsShowing(AdFormat::Rewarded); }, 1));
    EXPECT_TRUE(IsLoading(cell));
    // The reward has to be earned before the close; a close without it leaves the count as it was.
    if (toTheEnd) ads->EarnReward();
    ads->Close();
    engine.Wait(0.2);
    EXPECT_FALSE(IsLoading(cell));
  };
  // Closed early, the first video leaves 0/2; the next two give 1/2 and then reach the price of 2.
  watch(false);
  EXPECT_EQ(LabelOf(cell), "0/2");
  watch(true);
  EXPECT_EQ(LabelOf(cell), "1/2");
  watch(true);
  EXPECT_TRUE(cell.IsUnlocked());
  // The stored record is checked too, not just what the cell shows.
  EXPECT_TRUE(ShopManager::IsItemUnlockedInData(item));
}

// The page refreshes its cells each time it shows, also while one waits for a video to load: the
// cell keeps waiting, and its button asks for no second video, until the one asked for answers.
TEST_F(ShopCell, ARefreshWhileAVideoLoadsKeepsTheCellWaiting) {
  core::ShopItemData item = Item(ItemUnlockType::Ads, 2);
  ShopItemView& cell = Show(item);
  // The first video still opens at once after this, so the slower load is felt by the next one,
  // whose 2 seconds outlast the wait in Tap and leave the cell waiting.
  ads->For(AdFormat::Rewarded).loadSeconds = 2;
  Tap(cell);
  ASSERT_TRUE(ads->IsShowing(AdFormat::Rewarded));
  // Closed without a reward, so this video adds nothing to the progress checked at the end.
  ads->Close();
  engine.Wait(0.2);
  ASSERT_FALSE(ads->IsShowing(AdFormat::Rewarded));

  Tap(cell);
  ASSERT_TRUE(IsLoading(cell));
  cell.UpdateView();
  EXPECT_TRUE(IsLoading(cell));
  EXPECT_FALSE(IsUnlockEnabled(cell));

  // The limit of 3 seconds leaves room for the 2-second load.
  ASSERT_TRUE(engine.WaitUntil([this] { return ads->IsShowing(AdFormat::Rewarded); }, 3));
  ads->EarnReward();
  ads->Close();
  engine.Wait(0.2);
  EXPECT_FALSE(IsLoading(cell));
  EXPECT_TRUE(IsUnlockEnabled(cell));
  // Exactly 1: the unrewarded first video did not count, and the refresh did not make the second
  // count twice.
  EXPECT_EQ(ShopManager::GetProgression(item), 1);
}

// A video that cannot come answers at once; the cell must not be left waiting.
TEST_F(ShopCell, AnAnswerThatComesAtOnceLeavesTheButtonReady) {
  ads->For(AdFormat::Rewarded).failsToShow = true;
  core::ShopItemData item = Item(ItemUnlockType::Ads, 2);
  ShopItemView& cell = Show(item);
  Tap(cell);
  // Looks at where the cell settles rather than at the moment just after the tap.
  engine.Wait(6);
  EXPECT_FALSE(IsLoading(cell));
  EXPECT_TRUE(IsUnlockEnabled(cell));
  EXPECT_EQ(ShopManager::GetProgression(item), 0);
}

}  // namespace
}  // namespace purrlo::test
