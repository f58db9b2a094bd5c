#pragma once

#include <functional>

#include "core/records/currency_locations.h"
#include "core/records/shop_item_data.h"
#include "services/ads/reward_type.h"

namespace purrlo::screens {

// How the tower's cat panel has an item paid for: a cat of its list, or the place itself.
struct ItemPayment {
  core::CurrencySpendLocation location = core::CurrencySpendLocation::none;
  services::RewardType reward = services::RewardType::none;
  // The item is the player's now. Whoever passes these keeps them safe from outliving it.
  std::function<void()> onUnlocked;
  // A video of several counted; the stored progress is the number given.
  std::function<void(int)> onProgress;
};

// Coins at once, or the next of its videos, or the notice of why it cannot be had here: the daily
// reward gives it, or more songs are to be played first.
void PayForItem(const core::ShopItemData& item, ItemPayment payment);

}  // namespace purrlo::screens
