/*
 * Turns what happens to advertisements into analytics events. The handlers for full-screen and
 * video ads go through LogAdEvent, and those for banners through LogBannerAdsEvent. Both raise the
 * event's counter, add the connection, the ad location and the mediation, and end in LogEvent,
 * which types the parameters and sends them. Song and reward details are read from shared context
 * at the moment of the call, so that context must be set before the ad event is raised. Impression
 * revenue takes a path of its own with a ready-typed list.
 */
#include <fmt/format.h>

#include "core/game_system.h"
#include "engine/base/enum_names.h"
#include "engine/outside/analytics.h"
#include "services/ads/reward_type.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/track_counter.h"

// The events of advertising, and what the advertisements that were seen have earned.
namespace purrlo::services {
namespace {

using core::GameSystem;
using core::LogLevel;

// The game shows its own promotions, so it is its own mediation and its own ad platform.
constexpr const char* kMediation = "house";
// No amount is converted here, so the revenue of an impression must already be in this currency.
constexpr const char* kRevenueCurrency = "USD";
// The revenue of an impression is reported under both names.
constexpr const char* kImpressionEvents[] = {"ad_impression", "ad_impression_zubo"};

}  // namespace

// The flags only ask for the extra details: without a current song or an active reward the event
// still goes, with the four base parameters alone.
void AnalyticsManager::LogAdEvent(AdsEvent adEvent, bool addSongInfo, bool addRewardInfo) {
  // Each call raises the counter, so one happening must lead to exactly one call.
  const int count = TrackCounter::OnCounter(adEvent);
  ReportParameters parameters = {
      {"connection", Connection()},
      {"location", std::string(NameOf(GetAdLocation()))},
      {"mediation", kMediation},
      {"int_accumulated_count", count},
  };
  // Points into the manager's own state and is null until a song is set, so it is read here at
  // once and not kept.
  const core::SongInfo* song = GetSongInfo();
  if (addSongInfo && song != nullptr) {
    parameters.push_back({"song_kzw_id", song->id});
    parameters.push_back({"song_name", song->name});
    parameters.push_back({"song_unlock_type", ConvertUnlock(song->unlockType)});
  }
  const RewardContext& reward = RewardContext::Current();
  if (addRewardInfo && reward.reward != RewardType::none) {
    const std::string rewardName(NameOf(reward.reward));
    parameters.push_back({"reward", rewardName});
    // A reward that is not tied to an item is sent by name alone, with no "item_id".
    if (!reward.itemId.empty()) {
      GameSystem::Log(fmt::format("Current reward = {}, reward id = {}", rewardName, reward.itemId),
                      LogLevel::Error);
      parameters.push_back({"item_id", reward.itemId});
    }
  }
  LogEvent(NameOf(adEvent), parameters);
}

// Banners carry the same four base parameters as the other ads, but never a song or a reward.
void AnalyticsManager::LogBannerAdsEvent(AdsEvent adEvent) {
  const int count = TrackCounter::OnCounter(adEvent);
  LogEvent(NameOf(adEvent), {
                                {"connection", Connection()},
                                {"location", std::string(NameOf(GetAdLocation()))},
                                {"int_accumulated_count", count},
                                {"mediation", kMediation},
                            });
}

void AnalyticsManager::FsAdRequest() {
  // The three request events ask for neither song nor reward; the show, click and finish events
  // add at least the song.
  LogAdEvent(AdsEvent::fullads_request, false, false);
}

void AnalyticsManager::FsAdRequestSuccess() {
  LogAdEvent(AdsEvent::fullads_request_success, false, false);
}

void AnalyticsManager::FsAdRequestFailed() {
  LogAdEvent(AdsEvent::fullads_request_failed, false, false);
}

void AnalyticsManager::FsAdShowReady() {
  LogAdEvent(AdsEvent::fullads_show_ready, true, false);
}

void AnalyticsManager::FsAdShowNotReady() {
  // The one full-screen event that also asks for the reward, so a reward set in RewardContext goes
  // with it.
  LogAdEvent(AdsEvent::fullads_show_notready, true, true);
}

void AnalyticsManager::FsAdShowSuccess() {
  LogAdEvent(AdsEvent::fullads_show, true, false);
}

void AnalyticsManager::FsAdShowFailed() {
  LogAdEvent(AdsEvent::fullads_show_failed, true, false);
}

void AnalyticsManager::FsAdClick() {
  LogAdEvent(AdsEvent::fullads_click, true, false);
}

void AnalyticsManager::FsAdFinish() {
  LogAdEvent(AdsEvent::fullads_finish, true, false);
}

// This and the other video events ask for both the song and the reward.
void AnalyticsManager::VideoAdShowReady() {
  LogAdEvent(AdsEvent::videoads_show_ready, true, true);
}

void AnalyticsManager::VideoAdShowNotReady() {
  LogAdEvent(AdsEvent::videoads_show_notready, true, true);
}

void AnalyticsManager::VideoAdShowSuccess() {
  LogAdEvent(AdsEvent::videoads_show, true, true);
}

void AnalyticsManager::VideoAdShowFailed() {
  LogAdEvent(AdsEvent::videoads_show_failed, true, true);
}

void AnalyticsManager::VideoAdClick() {
  LogAdEvent(AdsEvent::videoads_click, true, true);
}

void AnalyticsManager::VideoAdFinish() {
  LogAdEvent(AdsEvent::videoads_finish, true, true);
}

void AnalyticsManager::BannerAdsShowReady() {
  LogBannerAdsEvent(AdsEvent::bannerads_show_ready);
}

void AnalyticsManager::BannerAdsShowNotReady() {
  LogBannerAdsEvent(AdsEvent::bannerads_show_notready);
}

void AnalyticsManager::BannerAdsShow() {
  LogBannerAdsEvent(AdsEvent::bannerads_show);
}

void AnalyticsManager::BannerAdsClick() {
  LogBannerAdsEvent(AdsEvent::bannerads_click);
}

// Straight to the service: no counter, no test group and no log line.
void AnalyticsManager::ImpressionDataReadyEvent(const AdImpression& impression) {
  // These parameters skip the typing by name in LogEvent, so each value must already have its
  // final type. A revenue of 0.02 gives the number 0.02 and the text "0.02"; a missing revenue
  // gives 0 and an empty text, and the text is what tells it from a real zero.
  const AnalyticsParameters parameters = {
      {"ad_platform", std::string(kMediation)},
      {"ad_source", impression.network},
      {"ad_unit_name", impression.instanceName},
      {"ad_format", impression.unit},
      {"currency", std::string(kRevenueCurrency)},
      {"value", impression.revenue.value_or(0)},
      {"value_string", impression.revenue ? fmt::format("{}", *impression.revenue) : ""},
  };
  // One impression makes two reports with equal parameters, so a sum over both names would count
  // its revenue twice.
  for (const char* event : kImpressionEvents) Analytics::Provider().Report(event, parameters);
}

}  // namespace purrlo::services
