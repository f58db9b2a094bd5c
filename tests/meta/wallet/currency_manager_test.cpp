/*
 * Checks the wallet through the static calls that change a balance and the components that display
 * it. A change is followed along its paths: the stored value in Preferences, the analytics report,
 * and the listeners and counters, which an add with false as its third argument leaves alone. The
 * balance is kept after its first read in a run, so a value written straight to Preferences must
 * go in after engine.Restart() and before the next read.
 */
#include "meta/wallet/currency_manager.h"

#include <gmock/gmock.h>

#include <limits>

#include "core/game_system.h"
#include "engine/base/per_run.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_test.h"

namespace purrlo::test {
namespace {

using core::CurrencyEarnLocation;
using core::CurrencySpendLocation;
using meta::CurrencyManager;
using meta::CurrencyType;

constexpr const char* kCoinKey = "currency.Coin";

class Wallet : public AnalyticsTest {};

TEST_F(Wallet, EarningAndSpendingAreStoredAtOnceAndReportedWithTheBalances) {
  // Reading a balance that was never stored gives 0 and does not create the key.
  EXPECT_EQ(CurrencyManager::GetCurrencyValue(CurrencyType::Coin), 0);
  EXPECT_FALSE(Preferences::Has(kCoinKey));

  std::vector<int> heard;
  CurrencyManager::onValueUpdate.Listen(
      ThisRun(), [&](CurrencyType, int balance) { heard.push_back(balance); });
  CurrencyManager::AddCurrency(CurrencyType::Coin, 300, false, CurrencyEarnLocation::song_finish);
  EXPECT_EQ(Preferences::GetInt(kCoinKey), 300);
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_EQ(ParametersOf("coin_earn")["location"], "song_finish");
  EXPECT_EQ(ParametersOf("coin_earn")["coin_amount_after"], 300);

  ASSERT_TRUE(CurrencyManager::SpendCoin(300, "Yellow_Cat", CurrencySpendLocation::food_unlock));
  EXPECT_EQ(Preferences::GetInt(kCoinKey), 0);
  // A spend has no silent form: listeners hear the new balance, 300 - 300 = 0.
  EXPECT_THAT(heard, testing::ElementsAre(0));
  const Parameters spend = ParametersOf("coin_spend");
  EXPECT_EQ(spend["coin_amount_before"], 300);
  EXPECT_EQ(spend["coin_amount_after"], 0);

  // The balance is read once a run, from the store.
  CurrencyManager::AddCurrency(CurrencyType::Coin, 40, true, CurrencyEarnLocation::none);
  engine.Restart();
  EXPECT_EQ(CurrencyManager::GetCurrencyValue(CurrencyType::Coin), 40);
  // A developer's fresh start comes with coins of its own.
  core::GameSystem::ClearData();
  EXPECT_EQ(CurrencyManager::GetCurrencyValue(CurrencyType::Coin), 50000);
}

TEST_F(Wallet, ASpendIsRefusedWholeWhenTheBalanceIsShortOrTheAmountNegative) {
  // Each row starts from 100 coins. 101 is one too many and takes nothing, not even the 100 that
  // are there. 0 counts as a spend and is reported. -50 has to be refused, since 100 - (-50) would
  // leave 150.
  const struct {
    int amount;
    bool isSpent;
    int left;
  } cases[] = {{100, true, 0}, {101, false, 100}, {0, true, 100}, {-50, false, 100}};
  for (const auto& [amount, isSpent, left] : cases) {
    engine.Restart();
    Preferences::SetInt(kCoinKey, 100);
    const std::size_t reports = Reports().size();
    EXPECT_EQ(CurrencyManager::SpendCoin(amount, "item", CurrencySpendLocation::song_unlock),
              isSpent)
        << amount;
    EXPECT_EQ(CurrencyManager::GetCurrencyValue(CurrencyType::Coin), left) << amount;
    EXPECT_EQ(Reports().size(), reports + (isSpent ? 1 : 0)) << amount;
  }
}

TEST_F(Wallet, TheBalanceStopsAtTheEndsOfItsRangeInsteadOfWrappingRound) {
  constexpr int kMost = std::numeric_limits<int>::max();
  CurrencyManager::AddCurrency(CurrencyType::Coin, kMost, false, CurrencyEarnLocation::none);
  // The sum 2147483647 + 50000 does not fit an int, so the add stops at the maximum, and the
  // report carries the capped balance too.
  CurrencyManager::AddCurrency(CurrencyType::Coin, 50000, false, CurrencyEarnLocation::none);
  EXPECT_EQ(CurrencyManager::GetCurrencyValue(CurrencyType::Coin), kMost);
  EXPECT_EQ(ParametersOf("coin_earn")["coin_amount_after"], kMost);
  EXPECT_TRUE(CurrencyManager::SpendCoin(kMost, "item", CurrencySpendLocation::none));
  EXPECT_EQ(Preferences::GetInt(kCoinKey), 0);
}

// A label as the wallet's counter sees it.
struct ShownText final : core::TextFace {
  // Both ways of showing land in the same string, so a test need not know which one the counter
  // uses.
  void ShowKey(const std::string& key) override { text = key; }
  void ShowText(const std::string& shown) override { text = shown; }
  std::string text;
};

TEST_F(Wallet, CountersShowTheBalanceWithSeparatorsAndWaitForASilentAdd) {
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  ShownText first;
  ShownText second;
  for (ShownText* text : {&first, &second}) {
    Node& counter = canvas.AddChild("Coins");
    counter.Add<CurrencyManager>(CurrencyType::Coin, *text, counter.AddChild("Number"));
  }
  engine.Step();
  EXPECT_EQ(first.text, "0");

  CurrencyManager::AddCurrency(CurrencyType::Coin, 1234567, false, CurrencyEarnLocation::none);
  engine.Step();
  EXPECT_EQ(first.text, "0");
  CurrencyManager::UpdateCurrency(CurrencyType::Coin);
  EXPECT_EQ(first.text, "1,234,567");
  EXPECT_EQ(second.text, "1,234,567");

  // The sign takes no part in the grouping, so -1234 gives -1,234. The smallest int needs care:
  // its positive counterpart, 2147483648, does not fit an int, so negating it first would
  // overflow.
  const std::pair<int, const char*> formats[] = {
      {999, "999"},
      {1000, "1,000"},
      {-1234, "-1,234"},
      {std::numeric_limits<int>::min(), "-2,147,483,648"}};
  for (const auto& [value, text] : formats) EXPECT_EQ(CurrencyManager::FormatAmount(value), text);
}

}  // namespace
}  // namespace purrlo::test
