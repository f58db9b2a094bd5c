/*
 * Chooses how an item is paid for by its unlock type, and reports success only through the
 * payment's callbacks. Coins are settled within the call, while a video answers later. The unlock
 * itself is not recorded here, so that is left to onUnlocked.
 */
#include "screens/tower/item_payment.h"

#include <memory>

#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/wallet/currency_manager.h"
#include "services/ads/ads_manager.h"

namespace purrlo::screens {
namespace {

using core::ItemUnlockType;
using core::PopupManager;
using meta::ShopManager;

constexpr const char* kNotAvailableTitle = "title_not_available_error_popup";

void AskForVideo(const core::ShopItemData& item, ItemPayment payment) {
  const int current = ShopManager::GetProgression(item);
  if (item.unlockType == ItemUnlockType::Progression && current < item.price) {
    PopupManager::ShowNoticeWithTranslation(kNotAvailableTitle, "progression_item_not_available");
    return;
  }
  services::AdsManager::SetRewardItemId(item.id);
  // With a price of 3, the videos at progress 0 and 1 are counted and stored as 1 and 2; at
  // progress 2 the sum 3 is no longer below the price, so that video unlocks the item.
  const bool countsVideos = item.unlockType == ItemUnlockType::Ads && current + 1 < item.price;
  // Copied out first, because payment is moved into the callback within the same call and the
  // order in which arguments are evaluated is not fixed.
  const services::RewardType reward = payment.reward;
  services::AdsManager::ShowRewardVideo(
      reward, item.id,
      [&item, current, countsVideos, payment = std::move(payment)](bool isSuccess) {
        if (!isSuccess) return;
        if (!countsVideos) {
          if (payment.onUnlocked) payment.onUnlocked();
          return;
        }
        ShopManager::SetProgression(item, current + 1);
        if (payment.onProgress) payment.onProgress(current + 1);
      },
      0);
}

}  // namespace

void PayForItem(const core::ShopItemData& item, ItemPayment payment) {
  switch (item.unlockType) {
    case ItemUnlockType::Currency:
      // Coins are spent before onUnlocked runs; if that fails, the player gets the error and
      // nothing is unlocked.
      if (!meta::CurrencyManager::SpendCoin(item.price, item.id, payment.location)) {
        core::SoundManager::PlayErrorSound();
        PopupManager::ShowErrorWithTranslation("title_sorry", "error_insufficient_coins");
        return;
      }
      core::SoundManager::PlayPurchasedSfx();
      if (payment.onUnlocked) payment.onUnlocked();
      return;
    case ItemUnlockType::DailyReward:
      core::SoundManager::PlayErrorSound();
      PopupManager::ShowNoticeWithTranslation(kNotAvailableTitle,
                                              "daily_reward_item_not_available");
      return;
    // Takes Ads, Progression and any other type not handled above.
    default:
      AskForVideo(item, std::move(payment));
      return;
  }
}

}  // namespace purrlo::screens
