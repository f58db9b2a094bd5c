// Videos that the player chooses to watch for a reward, and the short wait for one that is not yet
// loaded. The caller grants the reward; this only tells whether it was earned.

#include "core/popups/popup_manager.h"
#include "core/settings/setting_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_state.h"

namespace purrlo::services {
namespace {

using core::LogLevel;

// Ends the request of whoever waits for a video, and lets `next` wait instead.
void ReplaceWait(ads::RewardWait next) {
  ads::RewardWait replaced = std::exchange(ads::Fields().rwLoading, std::move(next));
  ads::CallOnce(replaced.onReplaced);
}

// Polls once a wait step until the video is no longer loading or the time is up, and then
// answers whether one is there.
Routine WaitForRewardVideoLoading(float timeOut) {
  ads::State& fields = ads::Fields();
  for (int polls = 0;;) {
    if (!fields.rewardVideoIsLoading) {
      fields.rewardWaitingRoutine = {};
      AdsManager::Log("Stop waiting due to reward availability changed");
      AdsManager::InvokeRewardLoadingCallback(AdsManager::IsRewardedVideoAvailable());
      co_return;
    }
    AdsManager::Log("Waiting for current video loading");
    co_await RealSeconds(AdsManager::kPollSeconds);
    ++polls;
    if (static_cast<float>(polls) * AdsManager::kPollSeconds >= timeOut) {
      AdsManager::Log("Stop waiting due to out time waiting time");
      fields.rewardWaitingRoutine = {};
      AdsManager::InvokeRewardLoadingCallback(AdsManager::IsRewardedVideoAvailable());
      co_return;
    }
  }
}

void StartLoading(float timeOut, ads::RewardWait wait) {
  ReplaceWait(std::move(wait));
  AdsManager* instance = AdsManager::Instance();
  if (instance == nullptr) {
    AdsManager::InvokeRewardLoadingCallback(false);
    return;
  }

  ads::State& fields = ads::Fields();
  if (fields.rewardVideoIsLoading) {
    AdsManager::Log("Loading video is in progress");
  } else {
    AdsManager::Log("Start loading reward video");
    fields.rewardVideoIsLoading = true;
    Ads::Provider().Load(AdFormat::Rewarded);
  }

  if (timeOut > 0) {
    fields.rewardWaitingRoutine.Stop();
    fields.rewardWaitingRoutine = instance->StartRoutine(WaitForRewardVideoLoading(timeOut));
    return;
  }
  // With no time to wait, the answer is that there is no video, even while one is loading.
  AdsManager::InvokeRewardLoadingCallback(false);
}

// A request is answered once, whichever way it ends.
// A shown video is used up. The next is asked for at once, as after an interstitial, so that a
// player who asks again without a wait is not told that there is none.
void RequestNextVideo() {
  ads::State& fields = ads::Fields();
  if (fields.rewardVideoIsLoading || AdsManager::Instance() == nullptr) return;
  fields.rewardVideoIsLoading = true;
  Ads::Provider().Load(AdFormat::Rewarded);
}

void EndShowing() {
  ads::State& fields = ads::Fields();
  fields.isVideoShowing = false;
  ads::CallOnce(fields.rwCloseCallback);
  ads::CallOnce(fields.rwFinishCallback, false);
  RequestNextVideo();
}

}  // namespace

void AdsManager::ShowRewardVideo(RewardType rewardType, std::string rewardItemId, OnFinish onFinish,
                                 float waitingTime, Callback onStart, Callback onClose) {
  ads::State& fields = ads::Fields();
  // Refused before it is recorded: the reports of the video on screen still describe that one.
  if (fields.isVideoShowing) {
    Log("Reward video already showing");
    ads::CallOnce(onFinish, false);
    return;
  }
  RewardContext::Current() = {.reward = rewardType, .itemId = std::move(rewardItemId)};

  if (core::GameSystem::IsEditor() || !CheckRewardVideoCondition()) {
    ads::CallOnce(onFinish, true);
    return;
  }
  if (IsRewardedVideoAvailable()) {
    ShowAvailableRewardVideo(rewardType, onStart, std::move(onFinish), std::move(onClose));
    return;
  }

  Log("Reward video not available, reloading");
  // Both ways of ending share the one answer, so that only one of them can give it.
  auto answer = std::make_shared<OnFinish>(std::move(onFinish));
  ads::RewardWait wait{
      .onLoaded =
          [=, onStart = std::move(onStart), onClose = std::move(onClose)](bool isAvailable) {
            if (isAvailable) {
              ShowAvailableRewardVideo(rewardType, onStart, std::exchange(*answer, {}), onClose);
              return;
            }
            VideoAdShowNotReady.Raise();
            ads::CallOnce(*answer, false);
            Log("Reward video not available, reward id = " + RewardItemId());
            core::PopupManager::ShowErrorWithTranslation("title_sorry",
                                                         "message_ads_not_available");
          },
      .onReplaced = [answer] { ads::CallOnce(*answer, false); },
  };
  StartLoading(waitingTime, std::move(wait));
}

void AdsManager::LoadRewardVideo(float timeOut, OnFinish callback) {
  StartLoading(timeOut, {.onLoaded = std::move(callback)});
}

bool AdsManager::IsRewardedVideoAvailable() {
  if (core::GameSystem::IsEditor()) {
    Log("Reward Video is not available on editor");
    return false;
  }
  return Ads::Provider().IsReady(AdFormat::Rewarded);
}

bool AdsManager::CheckRewardVideoCondition() {
  return !core::SettingManager::GetBool(core::SettingName::RemoveRewardAds);
}

void AdsManager::ShowAvailableRewardVideo(RewardType /*rewardType*/, const Callback& onStart,
                                          OnFinish onFinish, Callback onClose) {
  Log("ShowAvailableRewardVideo");
  ads::State& fields = ads::Fields();
  fields.rewardVideoIsLoading = false;
  if (onStart) onStart();
  fields.rwFinishCallback = std::move(onFinish);
  fields.rwCloseCallback = std::move(onClose);
  fields.isVideoShowing = true;
  VideoAdShowReady.Raise();
  Ads::Provider().Show(AdFormat::Rewarded);
}

void AdsManager::StopAllRoutines() {
  ads::State& fields = ads::Fields();
  fields.rewardWaitingRoutine.Stop();
  fields.rewardWaitingRoutine = {};
  fields.rwLoading = {};
}

void AdsManager::InvokeRewardLoadingCallback(bool isLoaded) {
  ads::RewardWait wait = std::exchange(ads::Fields().rwLoading, {});
  ads::CallOnce(wait.onLoaded, isLoaded);
}

RewardType AdsManager::CurrentReward() {
  return RewardContext::Current().reward;
}

const std::string& AdsManager::RewardItemId() {
  return RewardContext::Current().itemId;
}

void AdsManager::SetRewardItemId(std::string id) {
  RewardContext::Current().itemId = std::move(id);
}

void ads::HearRewarded(AdStep step) {
  State& fields = Fields();
  switch (step) {
    case AdStep::Loaded:
      fields.rewardVideoIsLoading = false;
      AdsManager::Log("RewardedVideoOnAdAvailable");
      break;
    case AdStep::LoadFailed:
      fields.rewardVideoIsLoading = false;
      AdsManager::Log("RewardedVideoOnAdUnavailable");
      break;
    case AdStep::Opened:
      AdsManager::Log("RewardedVideoOnAdOpenedEvent", LogLevel::Warning);
      fields.lastRewardVideoImpression = Now();
      AdsManager::VideoAdShowSuccess.Raise();
      break;
    case AdStep::Rewarded:
      AdsManager::Log("RewardedVideoOnAdRewardedEvent", LogLevel::Warning);
      fields.lastRewardVideoImpression = Now();
      AdsManager::VideoAdFinish.Raise();
      CallOnce(fields.rwFinishCallback, true);
      break;
    case AdStep::Closed:
      AdsManager::Log("RewardedVideoOnAdClosedEvent");
      // The song clock follows VideoAdClosed.
      AdsManager::VideoAdClosed.Raise();
      fields.lastRewardVideoImpression = Now();
      EndShowing();
      break;
    case AdStep::ShowFailed:
      AdsManager::Log("RewardedVideoOnAdShowFailedEvent");
      AdsManager::VideoAdShowFailed.Raise();
      EndShowing();
      break;
    case AdStep::Clicked:
      AdsManager::Log("RewardedVideoOnAdClickedEvent", LogLevel::Warning);
      AdsManager::VideoAdClick.Raise();
      break;
    default:
      break;
  }
}

}  // namespace purrlo::services
