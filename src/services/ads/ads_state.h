#pragma once

// What the parts of AdsManager share, for its own files alone.

#include <functional>
#include <utility>

#include "engine/outside/ad_provider.h"
#include "engine/scene/routine.h"
#include "services/ads/banner_ads_mode.h"
#include "services/ads/banner_facts.h"

namespace purrlo::services::ads {

using Callback = std::function<void()>;
using OnFinish = std::function<void(bool)>;

// One request that waits for a video to load: what to do when the wait ends, and how to tell the
// requester that a later request took its place.
struct RewardWait {
  OnFinish onLoaded;
  Callback onReplaced;
};

struct State {
  // Real seconds since launch, as are all times here.
  double lastIntersitialAdImpression = 0;
  double lastRewardVideoImpression = 0;
  double lastIntersitialAdImpressionFromScreen = 0;

  Callback fsImpressionCallback;
  Callback fsFinishedCallback;
  // From the notice before an interstitial until it closes or fails to show.
  bool isInterstitialPending = false;

  OnFinish rwFinishCallback;
  Callback rwCloseCallback;
  RewardWait rwLoading;
  bool rewardVideoIsLoading = false;
  // From the request to show a video until it closes or fails to show.
  bool isVideoShowing = false;
  RunningRoutine rewardWaitingRoutine;

  BannerAdsMode bannerMode = BannerAdsMode::no_banner;
  int bannerControlBySong = 0;
  bool isBannerAdsAvailable = false;
  bool isBannerAdsReady = false;
  bool isBannerLoading = false;
  bool isBannerAdsShown = false;
  int currentFailedCount = 0;
  RunningRoutine refreshRoutine;
  BannerFacts bannerFacts;
};

State& Fields();
double Now();

// What the provider tells of each kind of advertisement.
void HearInterstitial(AdStep step);
void HearRewarded(AdStep step);
void HearBanner(AdStep step);

// Calls a callback that was kept, once: it is gone before it runs.
template <typename Kept, typename... Args>
void CallOnce(Kept& kept, Args... args) {
  if (Kept callback = std::exchange(kept, {})) callback(args...);
}

}  // namespace purrlo::services::ads
