/*
 * Checks when an interstitial is allowed, in what order its steps and the caller's callbacks come,
 * how long the notice before it lasts, and what revenue is reported. Tests about showing start
 * from kUncapped, so that no cap interferes, and script the provider to load, show or fail. Steps
 * and callbacks are noted in one list, which makes their order relative to each other testable.
 */
#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "engine/outside/attribution.h"
#include "services/ads/ads_fixture.h"
#include "services/game_facts.h"

namespace purrlo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// No cap at all, so that an interstitial shows whenever one is asked for.
const Json kUncapped = {{"fs_capping_from_last_rw", 0},
                        {"fs_capping_from_last_fs", 0},
                        {"fs_capping_from_song_start", 0},
                        {"menu_fs_capping_from_screen_open", 0}};

// Play time set by hand, so a test can vary it apart from the engine's clock.
class PlayedFor : public services::GameFacts {
 public:
  double PlayedSeconds() override { return seconds; }
  double seconds = 0;
};

class InterstitialsTest : public AdsFixture {
 protected:
  // Every step of an interstitial and the caller's callbacks, in the order heard.
  void Note(std::string what) { heard.push_back(std::move(what)); }

  void FollowSteps() {
    AdsManager::FsAdShowReady.Listen(ThisRun(), [this] { Note("ready"); });
    AdsManager::FsAdShowSuccess.Listen(ThisRun(), [this] { Note("shown"); });
    AdsManager::FsAdShowFailed.Listen(ThisRun(), [this] { Note("failed"); });
    AdsManager::FsAdFinish.Listen(ThisRun(), [this] { Note("closed"); });
  }

  // Waits a moment before taking the list, so steps that arrive slightly later are included. A
  // test that needs to know what happened at once must read `heard` directly.
  std::vector<std::string> Heard() {
    engine.Wait(0.1);
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(InterstitialsTest, TheCapsKeepInterstitialsBackAfterSetUpVideosAndMenus) {
  Start({{"menu_fs_capping_from_screen_open", 20}});
  auto facts = std::make_unique<PlayedFor>();
  // Ownership moves to GameFacts below, so this reference is kept to change the play time
  // afterwards.
  PlayedFor& played = *facts;
  services::GameFacts::Use(std::move(facts));
  AdsManager::ResetLastFsImpressionFromScreen();

  // The result screen needs about 15 seconds since set-up and 10 seconds of play: 14.5 fails and
  // 15.5 passes, then 9.9 played fails and 10 passes. A menu also waits for its own 20 seconds, so
  // it is still refused at 16 and allowed at 20.5. Rows must stay in rising order of sinceSetUp,
  // because the clock only runs forward.
  const struct {
    double sinceSetUp;
    double played;
    bool forResult;
    bool forMenu;
  } cases[] = {
      {9.5, 60, false, false}, {14.5, 60, false, false}, {15.5, 60, true, false},
      {16, 9.9, false, false}, {16, 10, true, false},    {20.5, 10, true, true},
  };
  for (const auto& [sinceSetUp, seconds, forResult, forMenu] : cases) {
    WaitUntilSetUpPlus(sinceSetUp);
    played.seconds = seconds;
    EXPECT_EQ(AdsManager::CheckInterstitialCondition(true), forResult) << sinceSetUp;
    EXPECT_EQ(AdsManager::CheckInterstitialCondition(false), forMenu) << sinceSetUp;
  }

  // The result screen was allowed a moment ago, so the setting alone turns the answer round.
  core::SettingManager::SetBool(core::SettingName::RemoveAds, true);
  EXPECT_FALSE(AdsManager::CheckInterstitialCondition(true));
}

TEST_F(InterstitialsTest, AnInterstitialEndsOnceAfterTheSongClockHasResumed) {
  Json values = kUncapped;
  values["ads_notice_duration"] = 2;
  Start(values);
  FollowSteps();
  AdsManager::ShowInterstitialForResult([this] { Note("start"); }, [this] { Note("impression"); },
                                        [this] { Note("finished"); });
  // Asked for while the first one's two-second notice is up, so it shows nothing and its caller is
  // released immediately.
  AdsManager::ShowInterstitial([this] { Note("second finished at once"); });
  EXPECT_THAT(Heard(), ElementsAre("second finished at once"));
  engine.Wait(2);
  EXPECT_THAT(Heard(), ElementsAre("ready", "start", "shown", "impression"));

  ads->Close();
  EXPECT_THAT(Heard(), ElementsAre("closed", "finished"));
  // One load for the interstitial just shown and one for the next.
  EXPECT_EQ(std::ranges::count(ads->Calls(), "Load Interstitial"), 2);

  // A failed showing must still end in the caller's callback, or the game would wait for it.
  ads->For(AdFormat::Interstitial).failsToShow = true;
  AdsManager::ShowInterstitial([this] { Note("finished"); });
  engine.Wait(2);
  EXPECT_THAT(Heard(), ElementsAre("ready", "failed", "finished"));
}

TEST_F(InterstitialsTest, WithoutALoadedInterstitialTheCallerGoesOnAtOnce) {
  Start(kUncapped, [](ScriptedAds& ads) { ads.For(AdFormat::Interstitial).failsToLoad = true; });
  FollowSteps();
  AdsManager::ShowInterstitial([this] { Note("finished"); });
  // Read without Heard, whose wait would hide a late callback. The next line then lets time pass
  // to show that no step follows.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("finished"));
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(InterstitialsTest, TheNoticeBeforeAnInterstitialLastsUpToFiveSeconds) {
  // A notice of 0.5 seconds is dropped and the ad comes at once, 3 is kept as it is, and 12 is cut
  // to 5.
  const struct {
    float duration;
    double adAfter;
  } cases[] = {{0, 0}, {0.5, 0}, {3, 3}, {12, 5}};
  for (const auto& [duration, adAfter] : cases) {
    Json values = kUncapped;
    values["ads_notice_duration"] = duration;
    Start(values);

    const double askedAt = Time::Now(Clock::Real);
    AdsManager::ShowInterstitial({});
    EXPECT_EQ(Notice().IsActive(), adAfter > 0) << duration;
    ASSERT_TRUE(engine.WaitUntil([&] { return ads->IsShowing(AdFormat::Interstitial); }, 10));
    EXPECT_NEAR(Time::Now(Clock::Real) - askedAt, adAfter, 0.05) << duration;

    // The notice outlasts the start of the ad by about a second: it is still up after 0.95 seconds
    // and gone after 1.05.
    engine.Wait(0.95);
    EXPECT_EQ(Notice().IsActive(), adAfter > 0) << duration;
    engine.Wait(0.1);
    EXPECT_FALSE(Notice().IsActive()) << duration;
  }
}

TEST_F(InterstitialsTest, WhatAShowingEarnedIsReportedToAttribution) {
  class Earnings : public AttributionProvider {
   public:
    // Writes into the test's own vector, since the provider itself is handed over to Attribution.
    explicit Earnings(std::vector<AdRevenue>& reported) : reported_(reported) {}
    std::string InstallId() override { return "install"; }
    void ReportAdRevenue(const AdRevenue& revenue) override { reported_.push_back(revenue); }

   private:
    std::vector<AdRevenue>& reported_;
  };

  std::vector<AdRevenue> reported;
  Start(kUncapped, [](ScriptedAds& ads) {
    ads.For(AdFormat::Interstitial).impression =
        AdImpression{.revenue = 0.02, .network = "birds", .unit = "fullscreen", .country = "VN"};
    // This impression carries no revenue, so the rewarded video must add no report and the size
    // below stays 1.
    ads.For(AdFormat::Rewarded).impression = AdImpression{.network = "unpaid"};
  });
  Attribution::Use(std::make_unique<Earnings>(reported));
  AdsManager::ShowInterstitial({});
  AdsManager::ShowRewardVideo(services::RewardType::revive, "", {}, 0);
  engine.Wait(0.1);

  ASSERT_EQ(reported.size(), 1);
  EXPECT_EQ(reported[0].network, "birds");
  // The test sets neither a mediator nor a currency on the impression, yet the report must carry
  // both.
  EXPECT_EQ(reported[0].mediator, "scripted");
  EXPECT_EQ(reported[0].amount, 0.02);
  EXPECT_EQ(reported[0].currency, "USD");
  EXPECT_THAT(reported[0].details,
              testing::Contains(std::pair<std::string, std::string>("ad_unit ", "fullscreen")));
}

}  // namespace
}  // namespace purrlo::test
