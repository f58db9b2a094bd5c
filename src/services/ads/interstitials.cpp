// Full-screen advertisements between screens, and the capping rules that keep them rare.

#include <fmt/core.h>

#include "core/popups/popup_manager.h"
#include "core/settings/setting_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_state.h"
#include "services/game_facts.h"
#include "services/remote/remote_config.h"

namespace purrlo::services {
namespace {

using core::LogLevel;

// Whether `elapsed` seconds reach the remote `key`'s cap, and says so in the log.
bool Reaches(const char* rule, double elapsed, const char* key) {
  // Reaching the cap exactly is enough: 30 seconds pass a cap of 30.
  const float cap = RemoteConfig::GetFloatConfig(key);
  AdsManager::Log(fmt::format("{}: time ={}/{}", rule, elapsed, cap));
  return elapsed >= cap;
}

}  // namespace

void AdsManager::ShowInterstitial(Callback onFinished) {
  ShowInterstitial({}, {}, std::move(onFinished), false);
}

void AdsManager::ShowInterstitialForResult(Callback onStart, Callback onImpression,
                                           Callback onFinished) {
  ShowInterstitial(std::move(onStart), std::move(onImpression), std::move(onFinished), true);
}

// Each of the three refusals answers `onFinished` before returning, and only a missing
// advertisement also raises FsAdShowNotReady. A request that passes is answered later by
// HearInterstitial, on Closed or ShowFailed.
void AdsManager::ShowInterstitial(Callback onStart, Callback onImpression, Callback onFinished,
                                  bool isResult) {
  ads::State& fields = ads::Fields();
  // One at a time: a screen that asks while another's is on its way goes on without one.
  if (fields.isInterstitialPending) {
    Log("Interstitial already under way");
    // Does nothing when the caller passed an empty callback.
    ads::CallOnce(onFinished);
    return;
  }
  if (!IsInterstitialLoaded()) {
    Log("IsInterstitialLoaded = false");
    FsAdShowNotReady.Raise();
    ads::CallOnce(onFinished);
    return;
  }
  if (!CheckInterstitialCondition(isResult)) {
    ads::CallOnce(onFinished);
    return;
  }

  // Kept before the notice goes up, because HearInterstitial finds them in the shared fields. The
  // flag is set here and not at Show, so that a second request during the notice is refused
  // instead of overwriting these callbacks.
  fields.fsImpressionCallback = std::move(onImpression);
  fields.fsFinishedCallback = std::move(onFinished);
  fields.isInterstitialPending = true;
  core::PopupManager::ShowIncomingAds([onStart = std::move(onStart)] {
    FsAdShowReady.Raise();
    if (onStart) onStart();
    Ads::Provider().Show(AdFormat::Interstitial);
  });
}

bool AdsManager::CheckInterstitialCondition(bool isResult) {
  if (core::SettingManager::GetBool(core::SettingName::RemoveAds)) {
    Log("Skip Interstitial due to admin setting");
    return false;
  }
  const ads::State& fields = ads::Fields();
  // The recorded times start at 0, so before the first advertisement the caps count from launch:
  // with a reward cap of 30, a request at 20 seconds is refused and one at 30 passes that rule.
  const double now = ads::Now();
  if (!Reaches("check reward capping", now - fields.lastRewardVideoImpression,
               RemoteConfig::FS_CAPPING_LAST_RW)) {
    return false;
  }
  if (!Reaches("check interstitial capping", now - fields.lastIntersitialAdImpression,
               RemoteConfig::FS_CAPPING_LAST_FS)) {
    return false;
  }
  // The last rule depends on the caller: a result is measured by PlayedSeconds, any other request
  // by the time since ResetLastFsImpressionFromScreen. The two caps above apply to both.
  if (isResult) {
    return Reaches("check interstitial capping for result", GameFacts::Current().PlayedSeconds(),
                   RemoteConfig::FS_CAPPING_SONG_START);
  }
  return Reaches("check interstitial capping", now - fields.lastIntersitialAdImpressionFromScreen,
                 RemoteConfig::MENU_FS_CAPPING_FROM_SCREEN_OPEN);
}

bool AdsManager::IsInterstitialLoaded() {
  return Ads::Provider().IsReady(AdFormat::Interstitial);
}

void AdsManager::LoadInterstitial() {
  Log("LoadInterstitial");
  // Raised before the provider is asked, so that listeners hear of the request ahead of its
  // success or failure.
  FsAdRequest.Raise();
  Ads::Provider().Load(AdFormat::Interstitial);
}

void AdsManager::ResetLastFsImpressionFromScreen() {
  ads::Fields().lastIntersitialAdImpressionFromScreen = ads::Now();
}

void ads::HearInterstitial(AdStep step) {
  State& fields = Fields();
  switch (step) {
    case AdStep::Loaded:
      AdsManager::Log("InterstitialAdReadyEvent");
      AdsManager::FsAdRequestSuccess.Raise();
      break;
    case AdStep::LoadFailed:
      AdsManager::Log("InterstitialAdLoadFailedEvent");
      AdsManager::FsAdRequestFailed.Raise();
      break;
    case AdStep::Opened:
      AdsManager::Log("InterstitialAdOpenedEvent");
      break;
    case AdStep::Shown:
      AdsManager::Log("InterstitialAdShowSucceededEvent", LogLevel::Warning);
      // Closed sets this again, so the time spent watching does not count towards the cap: shown
      // at 100 and closed at 130, a cap of 60 is reached at 190, not at 160.
      fields.lastIntersitialAdImpression = Now();
      AdsManager::FsAdShowSuccess.Raise();
      CallOnce(fields.fsImpressionCallback);
      break;
    case AdStep::Clicked:
      AdsManager::Log("InterstitialAdClickedEvent");
      AdsManager::FsAdClick.Raise();
      break;
    case AdStep::ShowFailed:
      AdsManager::Log("InterstitialAdShowFailedEvent");
      // Cleared before the event and the callback, so that a new request made from either is not
      // refused as already under way.
      fields.isInterstitialPending = false;
      AdsManager::FsAdShowFailed.Raise();
      CallOnce(fields.fsFinishedCallback);
      break;
    case AdStep::Closed:
      AdsManager::Log("InterstitialAdClosedEvent");
      fields.lastIntersitialAdImpression = Now();
      fields.isInterstitialPending = false;
      // The song clock follows FsAdFinish, and has resumed before the next screen shows.
      AdsManager::FsAdFinish.Raise();
      CallOnce(fields.fsFinishedCallback);
      AdsManager::LoadInterstitial();
      break;
    default:
      break;
  }
}

}  // namespace purrlo::services
