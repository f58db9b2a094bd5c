#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/geometry.h"

namespace purrlo::services {

// Every step of advertising, as the game hears of it. Analytics and the song clock follow them.
struct AdEvents {
  static inline Event<> FsAdRequest;
  static inline Event<> FsAdRequestSuccess;
  static inline Event<> FsAdRequestFailed;
  static inline Event<> FsAdShowNotReady;
  static inline Event<> FsAdShowReady;
  static inline Event<> FsAdShowSuccess;
  static inline Event<> FsAdShowFailed;
  static inline Event<> FsAdClick;
  static inline Event<> FsAdFinish;
  static inline Event<> VideoAdShowReady;
  static inline Event<> VideoAdShowNotReady;
  static inline Event<> VideoAdShowSuccess;
  static inline Event<> VideoAdShowFailed;
  static inline Event<> VideoAdFinish;
  static inline Event<> VideoAdClosed;
  static inline Event<> VideoAdClick;
  static inline Event<> BannerAdsShowReady;
  static inline Event<> BannerAdsShowNotReady;
  static inline Event<> BannerAdsShow;
  static inline Event<> BannerAdsClick;
  static inline Event<const std::string&> OnAdLoadingStart;
  static inline Event<const std::string&> OnAdLoadingFinish;
  // Shown or hidden, with the banner's size in pixels of a screen with 160 to the inch.
  static inline Event<bool, Vec2> OnBannerAdsShow;
};

}  // namespace purrlo::services
