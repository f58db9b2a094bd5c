#pragma once

#include <vector>

#include "core/records/shop_item_data.h"

namespace purrlo::meta {

// The items of the tower that remote pricing may change: its cat places and its decorations, in
// the tower's order. The tower hands them over; they stay its own.
struct TowerPricedItems {
  std::vector<core::ShopItemData*> characterSlots;
  std::vector<core::ShopItemData*> decorations;
};

}  // namespace purrlo::meta
