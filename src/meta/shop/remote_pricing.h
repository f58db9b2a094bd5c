#pragma once

#include <vector>

#include "meta/shop/character_data.h"
#include "meta/shop/food_item_data.h"
#include "meta/shop/shop_price_control.h"
#include "meta/shop/tower_priced_items.h"

namespace purrlo::meta {

// What the operators' pricing texts change, once read. Only the records in memory change, so
// every run starts from the packaged prices, and applying a text twice changes nothing more.
namespace remote_pricing {

// Availability, unlock type, price and order of cats; unlock type and price of foods.
void ApplyToShop(const ShopPriceControl& control, CharacterList& characters,
                 std::vector<FoodItemData>& foods);
// Unlock type and price of the tower's cat places and decorations. `report` lists what was
// changed and what was not.
void ApplyToTower(const ShopPriceControl& control, const TowerPricedItems& tower, bool report);

}  // namespace remote_pricing
}  // namespace purrlo::meta
