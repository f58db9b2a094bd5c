/*
 * Checks when a banner may show, when one is loaded or hidden, and what the layouts and analytics
 * hear of it. The first test only sets the mode, song count, tutorial flag and time since first
 * opening, and asks for availability. The others let game states, direct calls or the developer's
 * buttons drive the banner, then compare the recorded events and the scripted provider's calls.
 * Start comes first in each test, because it restarts the engine and installs the provider that
 * `ads` points to.
 */
#include <gmock/gmock.h>

#include "core/network_time.h"
#include "core/settings/setting_manager.h"
#include "engine/base/enum_names.h"
#include "services/ads/ads_fixture.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/track_counter.h"

namespace purrlo::test {
namespace {

using core::GameState;
using services::BannerAdsMode;
using std::chrono::hours;
using testing::ElementsAre;
using testing::IsEmpty;

class BannerAdsTest : public AdsFixture {
 protected:
  // The banner as the home canvas drives it, and what it tells the layouts.
  void FollowBanner() {
    // This listener is what lets a state change show or hide the banner, so a test that relies on
    // ChangeState for that must call FollowBanner after Start.
    core::StatesManager::OnGameStateChanged.Listen(ThisRun(), AdsManager::BannerAdsOnGamestate);
    AdsManager::OnBannerAdsShow.Listen(ThisRun(), [this](bool isShown, Vec2) {
      heard.emplace_back(isShown ? "shown" : "hidden");
    });
    // What analytics reports as a banner seen.
    AdsManager::BannerAdsShow.Listen(ThisRun(), [this] { heard.emplace_back("seen"); });
  }

  // And waits until the state machine takes changes again.
  void ChangeState(GameState state) {
    ASSERT_TRUE(core::StatesManager::Instance()->ChangeGameState(state));
    engine.Wait(core::StatesManager::kStateLockedSeconds + 0.05);
  }

  // Hands over the events and empties the list, so each expectation covers only what happened
  // since the previous one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  // Counts from the start of the run and is not reset, unlike Heard.
  long Loads() const { return std::ranges::count(ads->Calls(), "Load Banner"); }

  std::vector<std::string> heard;
};

TEST_F(BannerAdsTest, BannersWaitForTheTutorialTheSongsAndTheDaysOfTheirMode) {
  Start({{"banner_control_by_song", 3}});
  // Read once and shared by both facts, so the time between them is exactly the hours in the
  // table.
  const AdsManager::SystemTime now = core::NetworkTime::DeviceNow();
  // Mode day_N needs N times 24 hours since the first opening: day_2 fails at 47 hours and passes
  // at 49, and day_3 fails at 71. Time does not replace songs: day_0 with 2 of the 3 songs fails
  // even after 999 hours.
  const struct {
    BannerAdsMode mode;
    int songs;
    hours sinceFirstOpen;
    bool isTutorialPassed;
    bool isAvailable;
  } cases[] = {
      {BannerAdsMode::no_banner, 9, hours(999), true, false},
      {BannerAdsMode::day_0, 3, hours(0), true, true},
      {BannerAdsMode::day_0, 2, hours(999), true, false},
      {BannerAdsMode::day_0, 9, hours(999), false, false},
      {BannerAdsMode::day_1, 3, hours(25), true, true},
      {BannerAdsMode::day_2, 3, hours(47), true, false},
      {BannerAdsMode::day_2, 3, hours(49), true, true},
      {BannerAdsMode::day_3, 2, hours(999), true, false},
      {BannerAdsMode::day_3, 3, hours(71), true, false},
  };
  for (const auto& [mode, songs, sinceFirstOpen, isTutorialPassed, isAvailable] : cases) {
    core::SettingManager::SetBool(core::SettingName::TutorialPassed, isTutorialPassed);
    services::TrackCounter::SetCounter(services::SongEvent::song_start, songs);
    AdsManager::UseBannerFacts({
        .networkNow = [now] { return now; },
        .firstOpen = [now, since = sinceFirstOpen] { return now - since; },
    });
    // Set last, when the flag, the count and the facts it is weighed against are in place.
    AdsManager::SetBannerMode(mode);
    EXPECT_EQ(AdsManager::IsBannerAdsAvailable(), isAvailable)
        << NameOf(mode) << " " << songs << " songs " << sinceFirstOpen.count() << "h";
  }

  // A song that starts may be the one that was missing.
  services::TrackCounter::SetCounter(services::SongEvent::song_start, 2);
  // The last case left the tutorial passed, so the third song is all that is missing here.
  AdsManager::SetBannerMode(BannerAdsMode::day_0);
  services::TrackCounter::SetCounter(services::SongEvent::song_start, 3);
  services::AnalyticsManager::OnSongStartReported.Raise();
  EXPECT_TRUE(AdsManager::IsBannerAdsAvailable());

  // Until it is told when the game was first opened, no day has passed since.
  AdsManager::UseBannerFacts({});
  // Three songs and the passed tutorial still hold, so only the unknown first opening can make
  // this false.
  AdsManager::SetBannerMode(BannerAdsMode::day_1);
  EXPECT_FALSE(AdsManager::IsBannerAdsAvailable());
}

TEST_F(BannerAdsTest, AnAvailableBannerShowsInMenusAndHidesDuringASong) {
  Start();
  core::SettingManager::SetBool(core::SettingName::TutorialPassed, true);
  FollowBanner();
  ChangeState(GameState::Home);
  EXPECT_EQ(Loads(), 0);

  // It shows once the state machine has moved on by itself.
  AdsManager::SetBannerMode(BannerAdsMode::day_0);
  EXPECT_THAT(Heard(), IsEmpty());
  engine.Wait(core::StatesManager::kHomeToActionPhaseSeconds);
  EXPECT_THAT(Heard(), ElementsAre("seen", "shown"));
  EXPECT_TRUE(ads->IsShowing(AdFormat::Banner));

  // Hiding keeps the loaded banner: it comes back at Complete with the load count still at 1.
  ChangeState(GameState::Playing);
  EXPECT_THAT(Heard(), ElementsAre("hidden"));
  EXPECT_FALSE(ads->IsShowing(AdFormat::Banner));
  ChangeState(GameState::Complete);
  EXPECT_THAT(Heard(), ElementsAre("seen", "shown"));
  EXPECT_EQ(Loads(), 1);

  // A shown banner is replaced every 15 seconds, and stays meanwhile.
  engine.Wait(AdsManager::REFRESH_RATE_SEC);
  EXPECT_EQ(Loads(), 2);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_TRUE(AdsManager::IsBannerAdsShown());
}

TEST_F(BannerAdsTest, ThreeFailedLoadsInARowEndBannersForTheRun) {
  Start({{"banner_ads_control", "day_0"}},
        [](ScriptedAds& ads) { ads.For(AdFormat::Banner).failsToLoad = true; });
  core::SettingManager::SetBool(core::SettingName::TutorialPassed, true);
  // The tutorial was passed after the managers started, so availability is worked out again before
  // a banner is asked for.
  AdsManager::UpdateBannerAdsAvailability();
  AdsManager::ShowBannerAds();
  engine.Wait(1);
  // The provider would now succeed, so a count still at MAX_LOAD_COUNT_WHEN_FAILED proves that the
  // second request did not reach it.
  ads->For(AdFormat::Banner).failsToLoad = false;
  AdsManager::ShowBannerAds();
  engine.Wait(1);

  EXPECT_EQ(Loads(), AdsManager::MAX_LOAD_COUNT_WHEN_FAILED);
  EXPECT_FALSE(AdsManager::IsBannerAdsShown());
}

TEST_F(BannerAdsTest, TheDevelopersButtonsMoveTheLayoutsWithoutABanner) {
  Start();
  FollowBanner();
  AdsManager::ShowBannerButton();
  EXPECT_TRUE(AdsManager::IsBannerAdsShown());
  AdsManager::HideBannerButton();
  // No banner was seen, so none is reported.
  EXPECT_THAT(Heard(), ElementsAre("shown", "hidden"));
  // Matches any call with Banner in its name, so neither a load nor a showing may have reached the
  // provider.
  EXPECT_THAT(ads->Calls(), testing::Not(testing::Contains(testing::HasSubstr("Banner"))));
}

}  // namespace
}  // namespace purrlo::test
