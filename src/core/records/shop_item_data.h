#pragma once

#include <string>

#include "core/records/item_base_data.h"

namespace purrlo::core {

// How an item becomes the player's. Remote pricing names the values as they are written here.
enum class ItemUnlockType {
  // Owned from the start; a decoration still has to be taken once.
  Free,
  // `price` coins.
  Currency,
  // `price` rewarded videos, one at a time.
  Ads,
  // `price` points of progress earned elsewhere, then one video.
  Progression,
  NotAvailable,
  // Given by the daily reward after `price` claimed days.
  DailyReward,
  // Given as the reward of a finished floor of the tower.
  RoomReward,
};

// Anything the player can own: a cat, a food, a theme or a piece of the tower. The kinds derive
// from it.
struct ShopItemData : ItemBaseData {
  // Offered in the shop.
  bool enabled = true;
  std::string title;
  ItemUnlockType unlockType = ItemUnlockType::Free;
  // Its meaning depends on `unlockType`. Remote pricing may change it for this run.
  int price = 0;
  // Names of the item's picture, and of the one laid over it while it is locked.
  std::string previewImage;
  std::string previewLocked;
  // The translation key of the title.
  std::string localizedKey;
};

}  // namespace purrlo::core
