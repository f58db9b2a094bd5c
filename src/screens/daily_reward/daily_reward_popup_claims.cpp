// The claims of the daily reward's window: each forwards the player's choice to the daily reward
// and shows what it paid, with a motion, a burst and the coins that fly home.

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "screens/daily_reward/daily_reward_popup.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {
namespace {

using meta::DailyRewardManager;
using services::AdsManager;
using services::AnalyticsManager;

}  // namespace

void DailyRewardPopup::ActivateCoinEffect() {
  if (DailyRewardManager* manager = DailyRewardManager::Instance()) manager->OnCoinClaim();
}

void DailyRewardPopup::OnClaimCoinClicked() {
  DailyRewardManager* manager = DailyRewardManager::Instance();
  if (manager == nullptr || isClaiming_) return;
  isClaiming_ = true;
  // The day claimed is the open one, whichever card or button the tap came from.
  const int slot = std::clamp(DailyRewardManager::DayProgress(), 0, 3);
  manager->SetClaimCoinAvailable(false);
  // A video still to come would pay the day a second time.
  AdsManager::StopAllRoutines();
  FinishVideo();

  bool isPaid = false;
  manager->OnClaimCoinClicked([&isPaid] { isPaid = true; });
  if (isPaid) {
    rewardUIs_[slot]->Celebrate();
    ActivateCoinEffect();
    DailyRewardManager::UpdateProgressCharacter();
  } else {
    // Nothing was open after all: the window shows what is.
    UpdateDataFromManager(true);
  }
  ChangeButtonStatus();
  isClaiming_ = false;
}

void DailyRewardPopup::OnAdsBtnClicked() {
  DailyRewardManager* manager = DailyRewardManager::Instance();
  if (manager == nullptr || isClaiming_ || isWaitingForVideo_) return;
  const int slot = std::clamp(DailyRewardManager::DayProgress(), 0, 3);
  // Busy before the video is asked for: an answer may come before the call returns.
  isWaitingForVideo_ = true;
  ShowLoading(true);
  adsBtn_->SetInteractable(false);
  const Ref<DailyRewardPopup> self(*this);
  const auto videoShowsOrCloses = [self] {
    if (!self) return;
    self->ShowLoading(false);
    self->adsBtn_->SetInteractable(true);
  };
  manager->OnAdsBtnClicked(
      [self, slot](bool isRewarded) {
        if (self) self->OnVideoAnswer(slot, isRewarded);
      },
      videoShowsOrCloses, videoShowsOrCloses);
}

void DailyRewardPopup::OnVideoAnswer(int slot, bool isRewarded) {
  FinishVideo();
  if (!isRewarded) return;
  rewardUIs_[slot]->Celebrate();
  ActivateCoinEffect();
  ChangeButtonStatus();
  DailyRewardManager::UpdateProgressCharacter();
}

void DailyRewardPopup::FinishVideo() {
  isWaitingForVideo_ = false;
  ShowLoading(false);
  adsBtn_->SetInteractable(adsBtn_->GetNode().IsActiveSelf());
}

void DailyRewardPopup::OnClaimCatBtnClicked() {
  DailyRewardManager* manager = DailyRewardManager::Instance();
  if (manager == nullptr || isClaiming_) return;
  isClaiming_ = true;
  Preferences::SetInt(DailyRewardManager::kSelectedDayKey, DailyRewardManager::kSpecialSlot);
  const bool hadCat = manager->GetSpecialRewardSkin().has_value();
  bool isClaimed = false;
  bool isCoins = false;
  manager->OnClaimSpecialRewardBtnClicked([&](int, bool coins) {
    isClaimed = true;
    isCoins = coins || !hadCat;
  });
  if (isClaimed) {
    SpecialRewardUI& card = *specialReward_;
    card.ChangeToClaimed();
    card.Celebrate();
    SetButton(*claimCatBtn_, false);
    statusText_->SetActive(true);
    if (isCoins) ActivateCoinEffect();
    DailyRewardManager::UpdateProgressCharacter();
  }
  ChangeButtonStatus();
  isClaiming_ = false;
}

void DailyRewardPopup::OnCloseButtonClicked() {
  const DailyRewardManager* manager = DailyRewardManager::Instance();
  if (manager != nullptr && (manager->ClaimCoinAvailable() || manager->ClaimSpecialAvailable())) {
    AnalyticsManager::LogDailyRewardCancel();
  }
  Hide();
}

}  // namespace purrlo::screens
