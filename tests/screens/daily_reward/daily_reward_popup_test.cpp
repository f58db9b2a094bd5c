// The daily reward's window in each state that a week takes it through, and the time it shows.

#include <gmock/gmock.h>

#include <array>
#include <set>

#include "core/settings/setting_manager.h"
#include "engine/storage/preferences.h"
#include "meta/shop/shop_manager.h"
#include "screens/daily_reward/daily_reward_story.h"

namespace purrlo::test {
namespace {

using namespace std::chrono;
using screens::DailyRewardPopup;
using State = screens::RewardUI::RewardUIState;

constexpr State L = State::Locked;
constexpr State A = State::Available;
constexpr State C = State::Claimed;

TEST(DailyRewardTimeLeft, ShowsHoursMinutesAndSecondsOfTheDayAlone) {
  const std::vector<std::pair<milliseconds, std::string>> cases = {
      {0ms, "00:00:00"},
      {999ms, "00:00:00"},
      {1h + 2min + 3s, "01:02:03"},
      {23h + 59min + 59s + 999ms, "23:59:59"},
      // Whole days are left out, and a time gone by has no sign.
      {days(1) + 5s, "00:00:05"},
      {-90s, "00:01:30"},
  };
  for (const auto& [timeLeft, shown] : cases) {
    EXPECT_EQ(DailyRewardPopup::FormatTimeLeft(timeLeft), shown) << timeLeft.count();
  }
}

struct Case {
  const char* name;
  // Days claimed, one a day, before the day looked at.
  int daysClaimed;
  // That day is claimed too, and looked at after the claim.
  bool claimsTheDay = false;
  bool ownsTheWeeksCats = false;
  std::array<State, 5> cards;
  // What the window shows of its buttons, its status and its time.
  std::set<std::string> shown;
};

void PrintTo(const Case& row, std::ostream* out) {
  *out << row.name;
}

const std::vector<std::string> kLooks = {"ClaimCoin", "ClaimByVideo", "ClaimCat",
                                         "Confirm",   "StatusText",   "TimeLeft"};

class DailyRewardWindow : public DailyRewardStory, public testing::WithParamInterface<Case> {
 protected:
  void Claim(int day) {
    ASSERT_TRUE(game.TapWhenShown(day < 4 ? "ClaimCoin" : "ClaimCat"));
    WaitForTheClaim();
  }
};

TEST_P(DailyRewardWindow, ShowsTheWeekAsItStands) {
  const Case& row = GetParam();
  if (row.ownsTheWeeksCats) {
    for (const char* cat : {"Santa_Cat", "Elf_Cat"}) {
      Preferences::SetFlag(std::string(meta::ShopManager::ITEM_UNLOCK) + cat);
    }
  }
  for (int day = 0; day < row.daysClaimed; ++day) {
    OpenTheGameOn(day);
    Claim(day);
    CloseTheWindow();
  }
  OpenTheGameOn(row.daysClaimed);
  if (row.claimsTheDay) Claim(row.daysClaimed);

  const DailyRewardPopup& popup = Popup();
  std::array<State, 5> cards{};
  for (int slot = 0; slot < 4; ++slot) cards[slot] = popup.Card(slot).GetCurrentRewardUIState();
  cards[4] = popup.SpecialCard().GetState();
  EXPECT_EQ(cards, row.cards);
  for (const std::string& look : kLooks) {
    EXPECT_EQ(game.IsShown(look), row.shown.contains(look)) << look;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Days, DailyRewardWindow,
    testing::Values(
        Case{"FirstDay", 0, false, false, {A, L, L, L, L}, {"ClaimCoin", "ClaimByVideo"}},
        Case{"SecondDay", 1, false, false, {C, A, L, L, L}, {"ClaimCoin", "ClaimByVideo"}},
        Case{"SecondDayClaimed",
             1,
             true,
             false,
             {C, C, L, L, L},
             {"Confirm", "StatusText", "TimeLeft"}},
        Case{"FifthDay", 4, false, false, {C, C, C, C, A}, {"ClaimCat"}},
        Case{"FifthDayOfCoins", 4, false, true, {C, C, C, C, A}, {"ClaimCat"}},
        Case{
            "WeekClaimed", 4, true, false, {C, C, C, C, C}, {"Confirm", "StatusText", "TimeLeft"}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The next day begins at midnight of the time server's clock, not of this machine's.
TEST_F(DailyRewardStory, TheTimeLeftRunsToTheServersMidnight) {
  OpenTheGameOn(0);
  ASSERT_TRUE(game.TapWhenShown("ClaimCoin"));
  WaitForTheClaim();
  // The day was opened at nine.
  EXPECT_THAT(game.ShownText("TimeLeft"), testing::StartsWith("14:59:"));
  const std::string before = game.ShownText("TimeLeft");
  game.Wait(2);
  EXPECT_NE(game.ShownText("TimeLeft"), before);
}

// Every word of the window fits and has its letters, in each language, before a claim and after.
TEST_F(DailyRewardStory, ReadsWholeInEveryLanguage) {
  const std::vector<std::string>& languages = core::SettingManager::Languages();
  for (int language = 0; language < static_cast<int>(languages.size()); ++language) {
    SCOPED_TRACE(languages[language]);
    Preferences::SetInt("Language", language);
    OpenTheGameOn(language);
    const auto expectWhole = [] {
      for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
        EXPECT_FALSE(node.overflows) << node.name << ": " << node.text;
      }
    };
    expectWhole();
    // A language a day: the fifth is the cat's, and the rest are coins of two weeks.
    ASSERT_TRUE(game.TapWhenShown(game.IsTappable("ClaimCat") ? "ClaimCat" : "ClaimCoin"));
    WaitForTheClaim();
    expectWhole();
  }
}

// With no video to watch the reward comes at once, before the call that asks for it returns.
TEST_F(DailyRewardStory, AVideoClaimAnsweredAtOnceLeavesNothingLoading) {
  OpenTheGameOn(0);
  core::SettingManager::SetBool(core::SettingName::RemoveRewardAds, true);
  ASSERT_TRUE(game.TapWhenShown("ClaimByVideo"));
  WaitForTheClaim();
  EXPECT_EQ(game.Coins(), 1000);
  EXPECT_FALSE(Popup().IsWaitingForVideo());
  EXPECT_FALSE(Popup().GetNode().Find("Loading")->IsActiveSelf());
  EXPECT_TRUE(Popup().GetNode().Find("ClaimByVideo")->Find("Icon")->IsActiveSelf());
}

}  // namespace
}  // namespace purrlo::test
