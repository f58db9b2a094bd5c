// A player in the shop takes an item of every kind of unlock, or is told why it cannot be had:
// coins, too few coins, videos one at a time (and one closed too soon), progress short of its
// price and then at it, a cat of the daily reward and a room of the tower.

#include "core/states/states_manager.h"
#include "screens/shop/shop_story.h"
#include "support/scripted_ads.h"

namespace purrlo::test {
namespace {

using meta::ShopManager;

constexpr int kCustardPrice = 750;

class ShopUnlockStory : public ShopStory {};

TEST_F(ShopUnlockStory, TakesEachKindOfItemOrSaysWhyNot) {
  OpenShop();

  // Coins: the price is paid and the cat is the chosen one's at once.
  Tap("Unlock:Yellow_Cat");
  EXPECT_TRUE(Owns("Yellow_Cat"));
  EXPECT_EQ(game.Coins(), kCoins - kCustardPrice);

  // Too few coins for the next one changes nothing but says so.
  const int before = game.Coins();
  Tap("Unlock:Cat1_Grey");
  DismissNotice("You don’t have enough coins yet.");
  EXPECT_FALSE(Owns("Cat1_Grey"));
  EXPECT_EQ(game.Coins(), before);

  // Videos: one at a time, a closed one counts nothing, the second opens the cat.
  Tap("Unlock:Cat1_Orange");
  ASSERT_TRUE(game.WatchTheVideo());
  game.Wait(kSettleSeconds);
  EXPECT_EQ(ShopManager::GetProgression(*ShopManager::GetCharacterData("Cat1_Orange")), 1);
  EXPECT_FALSE(Owns("Cat1_Orange"));
  Tap("Unlock:Cat1_Orange");
  ASSERT_TRUE(game.CloseTheVideoAfter(1));
  game.Wait(kSettleSeconds);
  EXPECT_EQ(ShopManager::GetProgression(*ShopManager::GetCharacterData("Cat1_Orange")), 1);
  Tap("Unlock:Cat1_Orange");
  ASSERT_TRUE(game.WatchTheVideo());
  game.Wait(kSettleSeconds);
  EXPECT_TRUE(Owns("Cat1_Orange"));

  // Progress short of its price.
  Tap("Unlock:Cat1_White2");
  DismissNotice("Finish more songs to unlock this item.");
  EXPECT_FALSE(Owns("Cat1_White2"));

  // A cat that comes with the daily reward.
  ASSERT_TRUE(BringIntoSight("Page:Cats", "Unlock:Santa_Cat"));
  Tap("Unlock:Santa_Cat");
  DismissNotice("This cat comes with the daily reward.");
  EXPECT_FALSE(Owns("Santa_Cat"));

  // A room of the tower.
  Tap("Tab:Rooms");
  Tap("Unlock:Winter");
  DismissNotice("This reward is not available right now.");

  // With its progress earned, the cat is had for one video.
  CloseShop();
  ShopManager::SetProgression(*ShopManager::GetCharacterData("Cat1_White2"), 3);
  OpenShop();
  Tap("Unlock:Cat1_White2");
  ASSERT_TRUE(game.WatchTheVideo());
  game.Wait(kSettleSeconds);
  EXPECT_TRUE(Owns("Cat1_White2"));

  // All of it is kept.
  game.Restart();
  ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
  for (const char* cat : {"Yellow_Cat", "Cat1_Orange", "Cat1_White2"})
    EXPECT_TRUE(Owns(cat)) << cat;
  EXPECT_FALSE(Owns("Cat1_Grey"));
}

// The video of the last step comes only after the player has left the shop: the cat is had, and
// the cats at home stay the ones kept for them.
TEST_F(ShopUnlockStory, ACatWonByAVideoThatComesAfterTheShopClosedDressesNoCat) {
  ScriptedAds& ads = ScriptedAds::Install();
  ads.For(AdFormat::Rewarded).loadSeconds = 4;
  meta::CharacterData& cat = *ShopManager::GetCharacterData("Cat1_Orange");
  ShopManager::SetProgression(cat, cat.price - 1);
  OpenShop();
  Tap("Unlock:Cat1_Orange");
  CloseShop();
  ASSERT_FALSE(Owns("Cat1_Orange"));

  ASSERT_TRUE(game.WaitUntil([&] { return ads.IsShowing(AdFormat::Rewarded); }, 4));
  ads.EarnReward();
  ads.Close();
  game.Wait(kSettleSeconds);
  EXPECT_TRUE(Owns("Cat1_Orange"));
  for (const bool isLeft : {true, false}) EXPECT_EQ(Wears(isLeft), Saved(isLeft)) << isLeft;
}

}  // namespace
}  // namespace purrlo::test
