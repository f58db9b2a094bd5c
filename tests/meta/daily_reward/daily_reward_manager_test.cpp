#include "meta/daily_reward/daily_reward_manager.h"

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <set>

#include "core/settings/setting_manager.h"
#include "core/tutorial/tutorial_steps.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_economy.h"
#include "services/ads/ads_fixture.h"
#include "support/config_file.h"
#include "support/datagram_server.h"
#include "support/sntp_replies.h"
#include "support/test_engine.h"
#include "support/time_server.h"

namespace purrlo::test {
namespace {

using namespace std::chrono;
using core::CurrencyEarnLocation;
using meta::DailyRewardManager;

// What the wallet and the shop remember between launches.
struct Ledger {
  int coins = 0;
  std::set<std::string> owned;
  std::string leftCat;
  std::map<std::string, int> progress;
};

class Economy : public meta::DailyRewardEconomy {
 public:
  explicit Economy(Ledger& ledger) : ledger_(ledger) {}

  void AddCoins(int amount, CurrencyEarnLocation location) override {
    EXPECT_TRUE(location == CurrencyEarnLocation::daily_reward_free ||
                location == CurrencyEarnLocation::double_coin);
    ledger_.coins += amount;
  }
  std::vector<std::string> DailyRewardCats() override { return {"Mochi", "Pepper", "Biscuit"}; }
  bool IsOwned(std::string_view cat) override { return ledger_.owned.contains(std::string(cat)); }
  void UnlockCat(std::string_view cat) override { ledger_.owned.emplace(cat); }
  void MakeLeftCat(std::string_view cat) override { ledger_.leftCat = cat; }
  void SetProgression(std::string_view cat, int days) override {
    ledger_.progress[std::string(cat)] = days;
  }

 private:
  Ledger& ledger_;
};

// The story is told more than a year before this machine's clock: a device clock set ahead,
// which must open nothing early while the time server answers.
constexpr Milliseconds kFirstDay = sys_days(year(2025) / March / 3) + 8h;

Milliseconds Day(int day, hours hour, minutes minute = 0min) {
  return floor<days>(kFirstDay) + days(day) + hour + minute;
}

// Each launch asks a time server whose time the test sets, as a player opens the game.
class DailyRewardWeeks : public testing::Test {
 protected:
  void Launch(Milliseconds networkTime) {
    serverTime = networkTime.time_since_epoch().count();
    engine.Restart();
    meta::DailyRewardEconomy::Use(std::make_unique<Economy>(ledger));
    manager = &Spawn(meta::BuildDailyRewardManager, Scenes::Root());
  }

  // The pop-up loads its data, as it does each time it shows.
  void OpenPopup() {
    DailyRewardManager::SetShowDate();
    manager->UpdateData();
  }

  // Whatever the open day offers; the coins that it paid.
  int Claim() {
    const int before = ledger.coins;
    if (manager->ClaimSpecialAvailable()) {
      manager->OnClaimSpecialRewardBtnClicked();
    } else {
      manager->OnClaimCoinClicked();
    }
    DailyRewardManager::UpdateProgressCharacter();
    return ledger.coins - before;
  }

  // Opens the game and the pop-up, and claims what is open.
  int ClaimOn(Milliseconds time) {
    Launch(time);
    OpenPopup();
    EXPECT_TRUE(DailyRewardManager::CheckDailyRewardAvailability()) << DateText(time);
    return Claim();
  }

  std::atomic<std::int64_t> serverTime = 0;
  DatagramServer server{[this](const std::string&) {
    return SntpReplyAt(Milliseconds(milliseconds(serverTime.load())));
  }};
  ConfigFile config{{{"timeServer", server.Address()}}};
  TestEngine engine{config.Setup()};
  Ledger ledger;
  DailyRewardManager* manager = nullptr;

 private:
  static std::string DateText(Milliseconds time) { return core::DateText(time); }
};

TEST_F(DailyRewardWeeks, FourWeeksOfRewardsWithRestartsSkippedDaysAndAClockAhead) {
  // The first week. Day 1 waits for the cats' introduction, then is open at first sight, and the
  // week's cat is the first.
  Launch(Day(0, 8h));
  OpenPopup();
  EXPECT_FALSE(DailyRewardManager::CheckDailyRewardAvailability());
  core::TutorialSteps::SetPassTutorial(core::TutorialID::Skins);
  EXPECT_TRUE(DailyRewardManager::CheckDailyRewardAvailability());
  EXPECT_EQ(manager->GetSpecialRewardSkin(), "Mochi");
  EXPECT_EQ(Claim(), 500);
  EXPECT_EQ(Claim(), 0);
  EXPECT_FALSE(DailyRewardManager::CheckDailyRewardAvailability());

  // Later the same day nothing has opened.
  Launch(Day(0, 23h, 30min));
  OpenPopup();
  EXPECT_FALSE(DailyRewardManager::CheckDailyRewardAvailability());
  EXPECT_EQ(Claim(), 0);

  // A claim at 23:59 opens the next day a minute later, without a restart.
  EXPECT_EQ(ClaimOn(Day(1, 23h, 59min)), 1000);
  engine.Stall(59);
  manager->UpdateData();
  EXPECT_FALSE(DailyRewardManager::CheckDailyRewardAvailability());
  engine.Stall(2);
  manager->UpdateData();
  EXPECT_EQ(Claim(), 1500);

  // Three calendar days skipped open one day, the next in the sequence.
  EXPECT_EQ(ClaimOn(Day(6, 12h)), 2000);
  EXPECT_EQ(Claim(), 0);
  EXPECT_EQ(DailyRewardManager::DayProgress(), 4);

  // Day 5 gives the week's cat and makes it the left cat.
  EXPECT_EQ(ClaimOn(Day(7, 9h)), 0);
  EXPECT_TRUE(ledger.owned.contains("Mochi"));
  EXPECT_EQ(ledger.leftCat, "Mochi");
  EXPECT_EQ(DailyRewardManager::GetRewardedCatSkin(), "Mochi");
  EXPECT_EQ(DailyRewardManager::DayProgress(), 0);
  EXPECT_EQ(DailyRewardManager::WeekProgress(), 1);

  // The second week's cat is owned already, bought in the shop: the third is offered instead.
  ledger.owned.insert("Pepper");
  for (const auto& [day, coins] : {std::pair{8, 500}, {9, 1000}, {10, 1500}, {11, 2000}}) {
    EXPECT_EQ(ClaimOn(Day(day, 10h)), coins) << day;
  }
  EXPECT_EQ(manager->GetSpecialRewardSkin(), "Biscuit");
  EXPECT_EQ(ClaimOn(Day(12, 10h)), 0);
  EXPECT_EQ(ledger.leftCat, "Biscuit");

  // The third week and the fourth, which repeats it: every cat is owned, so day 5 pays coins.
  for (int week = 2; week <= 3; ++week) {
    const int firstDay = 13 + (week - 2) * 5;
    for (int day = 0; day < 4; ++day) {
      EXPECT_EQ(ClaimOn(Day(firstDay + day, 7h)), DailyRewardManager::COIN_REWARDS[day]) << week;
    }
    EXPECT_TRUE(manager->UseDefaultCoinForSpecialReward());
    EXPECT_EQ(ClaimOn(Day(firstDay + 4, 7h)), 5000) << week;
    EXPECT_EQ(DailyRewardManager::GetRewardedCatSkin(), "5000 coins");
    EXPECT_EQ(DailyRewardManager::WeekProgress(), 2);
  }
  EXPECT_EQ(ledger.coins, 4 * 5000 + 2 * 5000);
  EXPECT_EQ(ledger.leftCat, "Biscuit");

  // Ten days claimed in the weeks that count, and the next one still to come.
  Launch(Day(22, 20h));
  OpenPopup();
  EXPECT_FALSE(DailyRewardManager::CheckDailyRewardAvailability());
  EXPECT_EQ(ledger.progress["Mochi"], 10);
  EXPECT_EQ(server.Hits(), 21);
}

TEST_F(DailyRewardWeeks, StoredDatesThatCannotBeReadCountAsLongPast) {
  Launch(Day(0, 8h));
  OpenPopup();
  EXPECT_EQ(Claim(), 500);
  for (const char* stored : {"03/04/2025", "2025-03-04", ""}) {
    Preferences::SetString(DailyRewardManager::kNextUnlockKey, stored);
    Preferences::SetString(DailyRewardManager::kLastShowKey, stored);
    Launch(Day(0, 9h));
    EXPECT_TRUE(DailyRewardManager::CheckTodayShow()) << stored;
    manager->UpdateData();
    EXPECT_TRUE(manager->ClaimCoinAvailable()) << stored;
    OpenPopup();
    EXPECT_FALSE(DailyRewardManager::CheckTodayShow()) << stored;
  }
}

TEST(DailyReward, DaysBeginAtTheDevicesMidnight) {
  const DatagramServer server(
      [](const std::string&) { return SntpReplyAt(sys_days(year(2025) / March / 3) + 20h); });
  const ConfigFile config{{{"timeServer", server.Address()}}};
  EngineSetup setup = config.Setup();
  setup.device.utcOffset = 9h;
  const TestEngine engine(setup);
  DailyRewardManager& manager = Spawn(meta::BuildDailyRewardManager, Scenes::Root());

  // 20:00 in UTC is 05:00 of the next day in Tokyo, whose day ends at 15:00 UTC.
  manager.OnClaimCoinClicked();
  EXPECT_EQ(manager.NextUnlockDateTime(), sys_days(year(2025) / March / 4) + 15h);
}

// The real time server of this machine: a day opens at midnight as the game runs on, and a
// restart, which reads the server's time again, does not open the next one early.
// The days themselves go by in the story above; here the clock is a real server's, and the
// next day is its next midnight.
TEST(DailyReward, ARealTimeServerOpensTheNextDayAtMidnight) {
  const TimeServer server;
  const ConfigFile config{{{"timeServer", server.Address()}}};
  TestEngine engine(config.Setup());
  Ledger ledger;
  const auto start = [&ledger] {
    meta::DailyRewardEconomy::Use(std::make_unique<Economy>(ledger));
    return &Spawn(meta::BuildDailyRewardManager, Scenes::Root());
  };
  DailyRewardManager* manager = start();
  manager->OnClaimCoinClicked();
  EXPECT_EQ(ledger.coins, 500);
  EXPECT_EQ(manager->NextUnlockDateTime(), floor<days>(DailyRewardManager::TimeNow()) + days(1));

  // A restart on the same day opens nothing early.
  engine.Restart();
  manager = start();
  manager->OnClaimCoinClicked();
  EXPECT_EQ(ledger.coins, 500);
  EXPECT_FALSE(DailyRewardManager::CheckDailyRewardAvailability());
}

// A video claims the open coin day for twice its coins. Days follow each other a minute apart, as
// the developers' interval makes them.
class DailyRewardVideo : public AdsFixture {
 protected:
  void SetUp() override {
    Start();
    core::SettingManager::SetInt(core::SettingName::DailyRewardTime, 60);
    meta::DailyRewardEconomy::Use(std::make_unique<Economy>(ledger));
    manager = &Spawn(meta::BuildDailyRewardManager, Scenes::Root());
  }

  // The answer that the claim hears, once the player has watched or closed the video.
  std::vector<bool> Watch(bool earnsTheReward) {
    std::vector<bool> answers;
    manager->OnAdsBtnClicked([&answers](bool isRewarded) { answers.push_back(isRewarded); });
    if (engine.WaitUntil([this] { return ads->IsShowing(AdFormat::Rewarded); }, 2)) {
      if (earnsTheReward) ads->EarnReward();
      ads->Close();
    }
    engine.Wait(0.1);
    return answers;
  }

  void NextDay() {
    engine.Stall(61);
    manager->UpdateData();
  }

  Ledger ledger;
  DailyRewardManager* manager = nullptr;
};

TEST_F(DailyRewardVideo, AVideoPaysTwiceTheDayAndAClosedOneChangesNothing) {
  EXPECT_THAT(Watch(false), testing::ElementsAre(false));
  EXPECT_EQ(ledger.coins, 0);
  EXPECT_TRUE(manager->ClaimCoinAvailable());

  EXPECT_THAT(Watch(true), testing::ElementsAre(true));
  EXPECT_EQ(ledger.coins, 1000);
  EXPECT_THAT(Watch(true), testing::ElementsAre(false));
  EXPECT_EQ(ledger.coins, 1000);

  NextDay();
  manager->OnClaimCoinClicked();
  NextDay();
  manager->OnClaimCoinClicked();
  NextDay();
  EXPECT_THAT(Watch(true), testing::ElementsAre(true));
  EXPECT_EQ(ledger.coins, 1000 + 1000 + 1500 + 4000);

  // The fifth day gives a cat, which no video doubles.
  NextDay();
  EXPECT_TRUE(manager->ClaimSpecialAvailable());
  EXPECT_THAT(Watch(true), testing::ElementsAre(false));
  EXPECT_EQ(std::ranges::count(ads->Calls(), "Show Rewarded"), 3);
}

}  // namespace
}  // namespace purrlo::test
