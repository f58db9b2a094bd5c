// A player opens the game day after day and claims the daily reward in its window: some days
// plainly, some doubled by a video, and on the fifth the week's cat, or coins when the cat is
// owned already. Two quick taps pay once; a video that does not come leaves the day open.

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/shop/shop_manager.h"
#include "screens/daily_reward/daily_reward_story.h"

namespace purrlo::test {
namespace {

using meta::DailyRewardManager;
using meta::ShopManager;

// The week's first cat, and the one offered when that is owned.
constexpr std::string_view kFirstWeeksCat = "Santa_Cat";
constexpr std::string_view kFallbackCat = "Elf_Cat";

bool Owns(std::string_view catId) {
  const meta::CharacterData* cat = ShopManager::GetCharacterData(catId);
  return cat != nullptr && ShopManager::IsItemUnlocked(*cat, false);
}

TEST_F(DailyRewardStory, AWeekClaimedPlainlyAndByVideosEndsWithTheWeeksCat) {
  OpenTheGameOn(0);
  ASSERT_TRUE(game.TapWhenShown("ClaimCoin"));
  WaitForTheClaim();
  EXPECT_EQ(game.Coins(), 500);
  EXPECT_TRUE(game.IsShown("TimeLeft"));
  CloseTheWindow();

  // A video doubles the second day.
  OpenTheGameOn(1);
  ASSERT_TRUE(game.TapWhenShown("ClaimByVideo"));
  ASSERT_TRUE(game.WatchTheVideo());
  WaitForTheClaim();
  EXPECT_EQ(game.Coins(), 500 + 2000);
  CloseTheWindow();

  // The open card claims as the button does.
  OpenTheGameOn(2);
  ASSERT_TRUE(game.TapWhenShown("Day3"));
  WaitForTheClaim();
  EXPECT_EQ(game.Coins(), 500 + 2000 + 1500);
  CloseTheWindow();

  OpenTheGameOn(3);
  ASSERT_TRUE(game.TapWhenShown("ClaimByVideo"));
  ASSERT_TRUE(game.WatchTheVideo());
  WaitForTheClaim();
  EXPECT_EQ(game.Coins(), 500 + 2000 + 1500 + 4000);
  CloseTheWindow();

  // The fifth day gives the week's cat, which takes the left shelf and keeps the coins as they
  // were.
  OpenTheGameOn(4);
  EXPECT_FALSE(game.IsShown("ClaimCoin"));
  EXPECT_FALSE(game.IsShown("ClaimByVideo"));
  EXPECT_EQ(game.ShownText("Name"), ShopManager::GetCharacterData(kFirstWeeksCat)->title);
  EXPECT_FALSE(Owns(kFirstWeeksCat));
  ASSERT_TRUE(game.TapWhenShown("ClaimCat"));
  WaitForTheClaim();
  EXPECT_TRUE(Owns(kFirstWeeksCat));
  EXPECT_EQ(ShopManager::GetCurrentCharacter(true)->id, kFirstWeeksCat);
  EXPECT_EQ(game.Coins(), 8000);
  CloseTheWindow();

  // Still owned after a restart; and the next week waits for the next day.
  OpenTheGameOn(5);
  EXPECT_TRUE(Owns(kFirstWeeksCat));
  EXPECT_TRUE(game.IsTappable("ClaimCoin"));
}

TEST_F(DailyRewardStory, WithTheWeeksCatsOwnedTheFifthDayPaysFiveThousandCoins) {
  for (const std::string_view cat : {kFirstWeeksCat, kFallbackCat}) {
    Preferences::SetFlag(std::string(ShopManager::ITEM_UNLOCK) + std::string(cat));
  }
  Preferences::Save();
  for (int day = 0; day < 4; ++day) {
    OpenTheGameOn(day);
    ASSERT_TRUE(game.TapWhenShown("ClaimCoin"));
    WaitForTheClaim();
    CloseTheWindow();
  }
  EXPECT_EQ(game.Coins(), 500 + 1000 + 1500 + 2000);

  OpenTheGameOn(4);
  const std::string leftCat = ShopManager::GetCurrentCharacter(true)->id;
  EXPECT_EQ(game.ShownText("Name"), "5000 coins");
  EXPECT_TRUE(Shows("IconCoin"));
  EXPECT_FALSE(Shows("IconMeow"));
  ASSERT_TRUE(game.TapWhenShown("ClaimCat"));
  WaitForTheClaim();
  EXPECT_EQ(game.Coins(), 5000 + 5000);
  EXPECT_EQ(ShopManager::GetCurrentCharacter(true)->id, leftCat);
}

// Two fingers on the open card and the claim button, in one frame or one after the other.
TEST_F(DailyRewardStory, TwoQuickTapsOnTheCardAndTheButtonPayOnce) {
  struct Taps {
    std::string_view first;
    std::string_view second;
    bool inOneFrame;
  };
  int coins = 0;
  int day = 0;
  for (const Taps taps :
       {Taps{"Day1", "ClaimCoin", true}, Taps{"ClaimCoin", "Day2", true},
        Taps{"Day3", "ClaimCoin", false}, Taps{"ClaimCoin", "ClaimCoin", false}}) {
    SCOPED_TRACE(day);
    OpenTheGameOn(day);
    const Vec2 first = Middle(taps.first);
    const Vec2 second = Middle(taps.second);
    game.Down(0, first);
    if (!taps.inOneFrame) {
      game.Step();
      game.Up(0);
    }
    game.Down(1, second);
    game.Step();
    if (taps.inOneFrame) game.Up(0);
    game.Up(1);
    game.Step();
    WaitForTheClaim();
    coins += DailyRewardManager::COIN_REWARDS[day];
    EXPECT_EQ(game.Coins(), coins);
    ++day;
  }
}

TEST_F(DailyRewardStory, ClosingWhileAVideoIsAwaitedPaysNothingAndTheDayStaysOpen) {
  // The first video comes later than the player is willing to wait.
  constexpr double kLoadSeconds = 6;
  OpenTheGameOn(0,
                [](ScriptedAds& ads) { ads.For(AdFormat::Rewarded).loadSeconds = kLoadSeconds; });
  ASSERT_TRUE(game.TapWhenShown("ClaimByVideo"));
  game.Step();
  EXPECT_TRUE(Shows("Loading"));
  EXPECT_FALSE(game.IsTappable("ClaimByVideo"));
  CloseTheWindow("Close");

  game.Wait(kLoadSeconds + 1);
  EXPECT_FALSE(ads->IsShowing(AdFormat::Rewarded));
  EXPECT_EQ(game.Coins(), 0);

  // Back by the home button: the day is still open, and its video now comes at once.
  ASSERT_TRUE(game.TapWhenShown("DailyReward"));
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("ClaimByVideo"); }, 1));
  EXPECT_FALSE(Shows("Loading"));
  game.Tap("ClaimByVideo");
  ASSERT_TRUE(game.WaitUntil([this] { return ads->IsShowing(AdFormat::Rewarded); }, 1));
  ads->EarnReward();
  ads->Close();
  WaitForTheClaim();
  EXPECT_EQ(game.Coins(), 1000);
}

// The player gives up on the video and claims plainly: the video does not come afterwards.
TEST_F(DailyRewardStory, APlainClaimWhileAVideoIsAwaitedPaysOnce) {
  constexpr double kLoadSeconds = 3;
  OpenTheGameOn(0,
                [](ScriptedAds& ads) { ads.For(AdFormat::Rewarded).loadSeconds = kLoadSeconds; });
  ASSERT_TRUE(game.TapWhenShown("ClaimByVideo"));
  ASSERT_TRUE(game.TapWhenShown("Day1"));
  WaitForTheClaim();
  EXPECT_FALSE(Shows("Loading"));
  game.Wait(kLoadSeconds + 1);
  EXPECT_FALSE(ads->IsShowing(AdFormat::Rewarded));
  EXPECT_EQ(game.Coins(), 500);
}

TEST_F(DailyRewardStory, AVideoThatFailsLeavesTheDayOpenForAPlainClaim) {
  OpenTheGameOn(0, [](ScriptedAds& ads) { ads.For(AdFormat::Rewarded).failsToLoad = true; });
  ASSERT_TRUE(game.TapWhenShown("ClaimByVideo"));
  // The game says that there is no video.
  ASSERT_TRUE(game.TapWhenShown("OK", DailyRewardManager::kVideoWaitSeconds + 1));
  ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("ClaimByVideo"); }, 1));
  EXPECT_FALSE(Shows("Loading"));
  EXPECT_EQ(game.Coins(), 0);
  EXPECT_TRUE(game.IsTappable("Day1"));

  ASSERT_TRUE(game.TapWhenShown("ClaimCoin"));
  WaitForTheClaim();
  EXPECT_EQ(game.Coins(), 500);
}

}  // namespace
}  // namespace purrlo::test
