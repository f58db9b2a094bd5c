/*
 * Checks what analytics writes down when advertising events are raised, from requests and shows to
 * paid impressions. The fixture starts AnalyticsManager and gives it a song and an ad location,
 * the tests raise AdEvents or Ads::OnImpression, and the resulting records are read back from the
 * local analytics file. The reward comes from the shared RewardContext, so a test sets that before
 * it raises a video event.
 */
#include <gmock/gmock.h>

#include "engine/outside/ads.h"
#include "engine/outside/attribution.h"
#include "engine/outside/remote_values.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "services/ads/ad_events.h"
#include "services/ads/reward_type.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_test.h"

namespace purrlo::test {
namespace {

using services::AdEvents;
using services::AnalyticsManager;
using services::RewardContext;
using services::RewardType;
using testing::ElementsAre;

class AdReportsTest : public AnalyticsTest {
 protected:
  // The base constructor has already installed the fake facts when Initialize runs. Initialize has
  // to come before a test raises an event, and the song and location set here turn up in the
  // expected parameters.
  AdReportsTest() {
    AnalyticsManager::Initialize();
    core::SongInfo song;
    song.id = "nap_time";
    song.name = "Nap Time";
    // Reported in lower case, as \"currency\".
    song.unlockType = "Currency";
    AnalyticsManager::SetSongInfo(song);
    AnalyticsManager::SetAdLocation(services::AdsLocation::result);
  }
};

TEST_F(AdReportsTest, EachStepOfAdvertisingIsCountedWithWhatItConcerns) {
  // Of the events below, just the video carries the reward and its item; the full-screen ad shown
  // in the same context doesn't.
  RewardContext::Current() = {RewardType::song_unlock, "nap_time"};
  AdEvents::FsAdRequest.Raise();
  AdEvents::FsAdShowSuccess.Raise();
  AdEvents::VideoAdShowSuccess.Raise();
  AdEvents::BannerAdsShow.Raise();
  AdEvents::BannerAdsShow.Raise();

  EXPECT_THAT(EventNames(), ElementsAre("fullads_request", "fullads_show", "videoads_show",
                                        "bannerads_show", "bannerads_show"));
  EXPECT_EQ(ParametersOf("fullads_request"), Parameters::parse(R"({
      "connection": "online", "location": "result", "mediation": "house",
      "accumulated_count": 1})"));
  EXPECT_EQ(ParametersOf("fullads_show"), Parameters::parse(R"({
      "connection": "online", "location": "result", "mediation": "house",
      "accumulated_count": 1, "song_kzw_id": "nap_time", "song_name": "Nap Time",
      "song_unlock_type": "currency"})"));
  EXPECT_EQ(ParametersOf("videoads_show"), Parameters::parse(R"({
      "connection": "online", "location": "result", "mediation": "house",
      "accumulated_count": 1, "song_kzw_id": "nap_time", "song_name": "Nap Time",
      "song_unlock_type": "currency", "reward": "song_unlock", "item_id": "nap_time"})"));
  // The second banner is the one looked at, hence a count of 2, while the other events stand at 1.
  // Ordered JSON compares its keys in sequence, so the mediation must really come after the count
  // here.
  EXPECT_EQ(ParametersOf("bannerads_show"), Parameters::parse(R"({
      "connection": "online", "location": "result", "accumulated_count": 2,
      "mediation": "house"})"));
}

TEST_F(AdReportsTest, AVideoWithoutARewardSaysNothingOfOne) {
  // The item id is set on purpose: without a reward type it must be left out too.
  RewardContext::Current() = {RewardType::none, "nap_time"};
  AdEvents::VideoAdFinish.Raise();
  EXPECT_FALSE(ParametersOf("videoads_finish").contains("reward"));
  EXPECT_FALSE(ParametersOf("videoads_finish").contains("item_id"));
}

TEST_F(AdReportsTest, AnImpressionGoesTwiceAsItIsWithoutTheTestGroup) {
  // A test group is named so that its absence means something: the exact comparisons below would
  // fail if variant_name were added.
  RemoteValues::SetDefaults({{"variant_name", "B"}});
  AdImpression paid;
  paid.revenue = 0.25;
  paid.network = "promo_network";
  paid.unit = "interstitial";
  paid.instanceName = "result_screen";
  Ads::OnImpression.Raise(paid);
  // An impression with nothing filled in is still sent under both names, with a value of 0 but an
  // empty value_string, not \"0\".
  Ads::OnImpression.Raise(AdImpression{});

  EXPECT_THAT(EventNames(), ElementsAre("ad_impression", "ad_impression_zubo", "ad_impression",
                                        "ad_impression_zubo"));
  const std::vector<Report> reports = Reports();
  const Parameters expectedPaid = Parameters::parse(R"({
      "ad_platform": "house", "ad_source": "promo_network", "ad_unit_name": "result_screen",
      "ad_format": "interstitial", "currency": "USD", "value": 0.25, "value_string": "0.25"})");
  // Reports come in pairs: 0 and 1 belong to the paid impression, 2 and 3 to the empty one.
  EXPECT_EQ(reports[0].parameters, expectedPaid);
  EXPECT_EQ(reports[1].parameters, expectedPaid);
  EXPECT_EQ(reports[2].parameters["value"], 0.0);
  EXPECT_EQ(reports[2].parameters["value_string"], "");
}

TEST_F(AdReportsTest, TheInstallIsNamedToAnalyticsAtStart) {
  // The text stops before the closing quote of the value, so it matches any record whose value
  // begins with the install id.
  const std::string property =
      R"({"property":"attribution_install_id","value":")" + Attribution::Provider().InstallId();
  // Read from the file itself, because Reports passes over records without an event.
  EXPECT_THAT(Files::Read(DataFolder::Path("analytics.jsonl")),
              testing::Optional(testing::HasSubstr(property)));
}

}  // namespace
}  // namespace purrlo::test
