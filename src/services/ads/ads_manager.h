#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "core/game_system.h"
#include "core/single_instance.h"
#include "core/states/game_state.h"
#include "engine/net/sntp.h"
#include "engine/outside/ads.h"
#include "services/ads/ad_events.h"
#include "services/ads/banner_ads_mode.h"
#include "services/ads/banner_facts.h"
#include "services/ads/reward_type.h"

namespace purrlo::services {

// The only part of the game that talks to the advertising provider. It keeps an interstitial and
// a rewarded video loaded, decides by capping rules when an interstitial may interrupt, shows the
// banner where the game state and the remote banner mode allow it, and announces every step
// through the events of AdEvents. Everything is static, so that callers need no reference; the one
// component, kept across scenes, subscribes to the provider and hosts the timed waits.
class AdsManager : public core::SingleInstance<AdsManager>, public AdEvents {
 public:
  using Callback = std::function<void()>;
  using OnFinish = std::function<void(bool)>;
  using SystemTime = engine::SystemTime;

  using BannerFacts = services::BannerFacts;

  // After so many failed loads in a row, banners rest for the run.
  static constexpr int MAX_LOAD_COUNT_WHEN_FAILED = 3;
  // Real seconds from a loaded banner to the next.
  static constexpr float REFRESH_RATE_SEC = 15;
  static constexpr Vec2 BANNER_SIZE = Ads::kBannerSize;
  // The video that set-up loads, and how long it is waited for.
  static constexpr float kPreloadSeconds = 5;
  // How often a wait for a video looks whether it has come, in real seconds.
  static constexpr float kPollSeconds = 1;

  explicit AdsManager(std::string androidAppKey = {}, std::string iosAppKey = {})
      : androidAppKey(std::move(androidAppKey)), iosAppKey(std::move(iosAppKey)) {}

  // The provider's key on every platform but iOS, and on iOS.
  std::string androidAppKey;
  std::string iosAppKey;

  // Every line of advertising goes through here, marked as such.
  static void Log(std::string_view message, core::LogLevel level = core::LogLevel::Error);
  // The provider that brings the advertisements, as analytics and attribution name it.
  static std::string MediationNetwork();

  // Interstitials. `onFinished` is called exactly once: when the advertisement has closed or
  // failed to show, or at once when none is shown. `onImpression` when it is seen; `onStart` just
  // before it is shown.
  static void ShowInterstitial(Callback onFinished);
  static void ShowInterstitialForResult(Callback onStart, Callback onImpression,
                                        Callback onFinished);
  static void ShowInterstitial(Callback onStart, Callback onImpression, Callback onFinished,
                               bool isResult);
  static bool CheckInterstitialCondition(bool isResult);
  static bool IsInterstitialLoaded();
  static void LoadInterstitial();
  // A menu screen has opened: menu interstitials wait from now.
  static void ResetLastFsImpressionFromScreen();
  static void StartLoadingAd(const std::string& rewardId);
  static void FinishLoadingAd(const std::string& rewardId);

  // Rewarded videos. Every request that its caller does not cancel ends in exactly one
  // `onFinish`: true when the reward is earned, false when no video came in `waitingTime`
  // seconds, or it failed to show, or it closed before the reward. `onStart` runs just before the
  // video shows, `onClose` when a video that showed has closed or failed to.
  static void ShowRewardVideo(RewardType rewardType, std::string rewardItemId, OnFinish onFinish,
                              float waitingTime, Callback onStart = {}, Callback onClose = {});
  // Asks for a video and, for a positive `timeOut`, waits for it, answering whether one is there.
  // It replaces whoever waited before.
  static void LoadRewardVideo(float timeOut, OnFinish callback);
  static bool IsRewardedVideoAvailable();
  static bool CheckRewardVideoCondition();
  static void ShowAvailableRewardVideo(RewardType rewardType, const Callback& onStart,
                                       OnFinish onFinish, Callback onClose);
  // Ends the wait for a video without an answer to whoever waited: they no longer want it.
  static void StopAllRoutines();
  static void InvokeRewardLoadingCallback(bool isLoaded);
  static RewardType CurrentReward();
  static const std::string& RewardItemId();
  static void SetRewardItemId(std::string id);

  // The banner.
  static BannerAdsMode BannerMode();
  // Also works out again whether banners are available.
  static void SetBannerMode(BannerAdsMode mode);
  static void UseBannerFacts(BannerFacts facts);
  // Shows and hides nothing. It follows the report of each song's start; call it also when the
  // tutorial ends.
  static void UpdateBannerAdsAvailability();
  static bool IsBannerAdsAvailable();
  static bool IsBannerAdsShown();
  // Shows the banner in the states where it belongs, and hides it elsewhere, when available.
  static void BannerAdsOnGamestate(core::GameState state);
  static void ShowBannerAds();
  static void HideBannerAds(bool forceHide);
  static void LoadBannerAds(bool ignoreCurrentBannerAds);
  static void OnBannerAdsLoadedCheckShow();
  static void StartRefreshRoutine();
  static void StopRefreshRoutine();
  // For developers: the layouts move as if a banner showed, and no banner does.
  static void ShowBannerButton();
  static void HideBannerButton();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace purrlo::services
