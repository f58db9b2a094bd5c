/*
 * Checks the counts and running totals that analytics keeps in the preferences. TrackCounter holds
 * a number for each event, while AnalyticsManager adds up amounts of coins and stars and brings
 * over totals stored under older keys.
 */
#include <gmock/gmock.h>

#include "core/game_system.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_test.h"
#include "services/analytics/track_counter.h"

namespace purrlo::test {
namespace {

using services::AdsEvent;
using services::AnalyticsManager;
using services::ResourceEvent;
using services::SongEvent;
using services::TrackCounter;

TEST_F(AnalyticsTest, EachEventHasItsOwnCountInThePreferences) {
  EXPECT_EQ(TrackCounter::GetCounter(SongEvent::song_start), 0);
  // OnCounter raises the count and returns the new value, whereas GetCounter just reads it and
  // gives 0 for an event not yet counted.
  EXPECT_EQ(TrackCounter::OnCounter(SongEvent::song_start), 1);
  EXPECT_EQ(TrackCounter::OnCounter(SongEvent::song_start), 2);
  TrackCounter::SetCounter(SongEvent::song_introduce_skin, 7);

  EXPECT_EQ(Preferences::GetInt("eventCount.song_start"), 2);
  EXPECT_EQ(Preferences::GetInt("eventCount.song_introduce_skin"), 7);
  EXPECT_EQ(TrackCounter::GetCounter(AdsEvent::fullads_show), 0);
}

TEST_F(AnalyticsTest, ClearingThePlayersDataLeavesTwoResultsAndTwoFailures) {
  core::GameSystem::OnDataCleared.Listen(ThisRun(), TrackCounter::OnDataCleared);
  // Five results and no failures both end at 2, so clearing sets the counts outright; it neither
  // caps nor lowers them.
  for (int song = 0; song < 5; ++song) TrackCounter::OnCounter(SongEvent::song_result);

  core::GameSystem::ClearData();

  EXPECT_EQ(TrackCounter::GetCounter(SongEvent::song_result), 2);
  EXPECT_EQ(TrackCounter::GetCounter(SongEvent::song_fail), 2);
}

TEST_F(AnalyticsTest, TheFirstCoinTotalCarriesTheTotalKeptUnderTheOldKeyOnce) {
  Preferences::SetInt("currency_earn", 700);
  // 700 from the old key plus 50 makes 750, and the flag checked below records that the old total
  // has been taken over.
  EXPECT_EQ(AnalyticsManager::AddAccumulatedCount(ResourceEvent::coin_earn, 50), 750);
  EXPECT_EQ(Preferences::GetInt("coin_earn"), 750);
  EXPECT_EQ(Preferences::GetInt("added_accumulatedcoin_earn"), 1);

  // Logging adds to the total itself: 750 + 50 = 800. Taking over the old 700 again would give
  // 1500.
  AnalyticsManager::LogCoinEarn(50, core::CurrencyEarnLocation::song_finish, 100, 150);
  EXPECT_EQ(ParametersOf("coin_earn"), Parameters::parse(R"({
      "amount_earned": 50, "location": "song_finish", "accumulated_earned": 800,
      "coin_amount_before": 100, "coin_amount_after": 150})"));
  EXPECT_EQ(Preferences::GetInt("currency_earn"), 700);

  // Stars had no total before.
  Preferences::SetInt("currency_spend", 40);
  EXPECT_EQ(AnalyticsManager::AddAccumulatedCount(ResourceEvent::star_earn, 3), 3);
  // Each total is taken over separately: coin_earn's flag doesn't keep coin_spend from starting at
  // 40 + 5.
  EXPECT_EQ(AnalyticsManager::AddAccumulatedCount(ResourceEvent::coin_spend, 5), 45);
}

}  // namespace
}  // namespace purrlo::test
