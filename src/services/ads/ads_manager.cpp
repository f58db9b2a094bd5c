/*
 * Connects the advertising provider to the game. Start-up subscribes to the provider's events and
 * to reported song starts, then initializes the provider with the key for the platform. Once the
 * provider reports that it is initialized, the first interstitial and rewarded video are asked
 * for. The per-run state is reached through Fields, and Now stamps its times.
 */
#include "services/ads/ads_manager.h"

#include <fmt/core.h>

#include "engine/base/per_run.h"
#include "engine/outside/attribution.h"
#include "engine/system/device.h"
#include "engine/system/time.h"
#include "services/ads/ads_state.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::services {
namespace ads {
namespace {

PerRun<State> state;

// Hands the provider's account of a showing on to attribution.
void ReportRevenue(const AdImpression& impression) {
  AdsManager::Log("ImpressionDataReadyEvent");
  // An impression without revenue is logged and goes no further, so the dereference below has a
  // value to read.
  if (!impression.revenue) return;
  AdsManager::Log("impressionData:" + impression.description);
  Attribution::Provider().ReportAdRevenue({
      .network = impression.network,
      .mediator = AdsManager::MediationNetwork(),
      .amount = *impression.revenue,
      .currency = "USD",
      .details = {{"auction_id", impression.auctionId},
                  {"ad_unit ", impression.unit},
                  {"instance_name", impression.instanceName},
                  {"instance_id", impression.instanceId},
                  {"country", impression.country},
                  {"placement", impression.placement},
                  {"precision", impression.precision},
                  {"ab", impression.testGroup},
                  {"segment_name", impression.segment},
                  {"encryptedCPM", impression.encryptedPrice}},
  });
}

}  // namespace

State& Fields() {
  // The state is local to this source file, so code elsewhere reaches it through this function.
  return *state;
}

double Now() {
  // Times compared with those stored in the state must come from this same clock.
  return Time::Now(Clock::Real);
}

}  // namespace ads

void AdsManager::OnCreate() {
  Register();
}

void AdsManager::OnStart() {
  // The listeners are in place before Initialize is called, so an event raised during set-up is
  // heard.
  Ads::OnInterstitial.Listen(*this, ads::HearInterstitial);
  Ads::OnRewarded.Listen(*this, ads::HearRewarded);
  Ads::OnBanner.Listen(*this, ads::HearBanner);
  Ads::OnImpression.Listen(*this, ads::ReportRevenue);
  AnalyticsManager::OnSongStartReported.Listen(*this, UpdateBannerAdsAvailability);
  Ads::OnInitialized.Listen(*this, [] {
    LoadInterstitial();
    LoadRewardVideo(kPreloadSeconds, {});
  });

  const bool isIos = Device::Current().platform == Platform::IOS;
  // Every platform other than iOS takes the Android key.
  Ads::Provider().Initialize(isIos ? iosAppKey : androidAppKey);

  // The first interstitial waits as long after set-up as it would after a showing.
  ads::Fields().lastIntersitialAdImpression = ads::Now();
  ads::Fields().lastRewardVideoImpression = ads::Now();
  core::GameSystem::LogCheckpoint("AdsManager.Initialize");
}

void AdsManager::Log(std::string_view message, core::LogLevel level) {
  core::GameSystem::Log(fmt::format("AdsManager: {}", message), level);
}

std::string AdsManager::MediationNetwork() {
  return Ads::Provider().Name();
}

void AdsManager::StartLoadingAd(const std::string& rewardId) {
  Log("StartLoadingAd:" + rewardId);
  // Raised after the log line, so the start of loading is logged before anything the listeners
  // log.
  OnAdLoadingStart.Raise(rewardId);
}

void AdsManager::FinishLoadingAd(const std::string& rewardId) {
  Log("FinishLoadingAd:" + rewardId);
  OnAdLoadingFinish.Raise(rewardId);
}

}  // namespace purrlo::services
