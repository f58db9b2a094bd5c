// How a cell of the shop unlocks its item: coins at once, a video at a time, progress cashed in
// with one video, or a notice of why the item cannot be had here.

#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/wallet/currency_manager.h"
#include "screens/shop/shop_item_view.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {
namespace {

using core::ItemUnlockType;
using core::PopupManager;
using meta::ShopManager;

constexpr const char* kSorryKey = "title_sorry";

}  // namespace

void ShopItemView::OnUnlockClick() {
  if (data_ == nullptr) return;
  if (IsOwned()) {
    OnSelectClick();
    return;
  }
  switch (data_->unlockType) {
    case ItemUnlockType::RoomReward:
      core::SoundManager::PlayErrorSound();
      PopupManager::ShowErrorWithTranslation(kSorryKey, "building_reward_item_not_available");
      return;
    case ItemUnlockType::Currency:
      PayWithCoins();
      return;
    case ItemUnlockType::Free:
      UnlockItem();
      return;
    default:
      break;
  }
  const int current = ShopManager::GetProgression(*data_);
  if (data_->unlockType == ItemUnlockType::DailyReward) {
    PopupManager::ShowNoticeWithTranslation("title_not_available_error_popup",
                                            "daily_reward_item_not_available");
    return;
  }
  if (data_->unlockType == ItemUnlockType::Progression && current < data_->price) {
    PopupManager::ShowErrorWithTranslation("title_not_available_item_progress",
                                           "progression_item_song_not_available");
    return;
  }
  AskForVideo(current);
}

void ShopItemView::PayWithCoins() {
  if (!meta::CurrencyManager::SpendCoin(data_->price, data_->id, parts_.location)) {
    onItemUnlockFailed.Raise(*data_);
    core::SoundManager::PlayErrorSound();
    PopupManager::ShowErrorWithTranslation(kSorryKey, "error_insufficient_coins");
    return;
  }
  const Ref<ShopItemView> cell = *this;
  core::SoundManager::PlayPurchasedSfx(
      [cell] {
        if (cell) cell->PlayMeowSound();
      },
      kMeowAfterPurchaseSeconds);
  UnlockItem();
}

// The cell waits in its loading look from before the video is asked for, so that an answer that
// comes at once finds it waiting and ends the wait.
void ShopItemView::AskForVideo(int current) {
  ShowLoading(true);
  const Ref<ShopItemView> cell = *this;
  services::AdsManager::ShowRewardVideo(
      parts_.rewardType, data_->id,
      [cell, current](bool isSuccess) {
        if (cell) cell->OnVideoAnswered(isSuccess, current);
      },
      kVideoWaitSeconds);
}

void ShopItemView::OnVideoAnswered(bool isSuccess, int current) {
  ShowLoading(false);
  if (!isSuccess) {
    onItemUnlockFailed.Raise(*data_);
    return;
  }
  if (data_->unlockType == ItemUnlockType::Progression) {
    UnlockItem();
    return;
  }
  const int watched = current + 1;
  if (watched >= data_->price) {
    UnlockItem();
    PlayMeowSound();
    return;
  }
  ShopManager::SetProgression(*data_, watched);
  UpdateProgression();
  services::AnalyticsManager::SendEventOnShopItemUnlock(*data_, ShopManager::CurrentCatIndex(),
                                                        watched);
  onItemProgressionUpdate.Raise(*data_, watched);
}

}  // namespace purrlo::screens
