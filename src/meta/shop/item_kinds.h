#pragma once

#include "core/records/shop_item_data.h"
#include "meta/shop/character_data.h"
#include "meta/shop/food_item_data.h"
#include "meta/themes/theme_item_data.h"

namespace purrlo::meta {

// The kind of a shop item, as its record says; null when it is another kind.
template <typename Kind, core::ListItemType kType, typename Item>
auto* AsKind(Item* item) {
  using Result = std::conditional_t<std::is_const_v<Item>, const Kind, Kind>;
  return item != nullptr && item->itemType == kType ? static_cast<Result*>(item) : nullptr;
}

template <typename Item>
auto* AsCharacter(Item* item) {
  return AsKind<CharacterData, core::ListItemType::Character>(item);
}

template <typename Item>
auto* AsFood(Item* item) {
  return AsKind<FoodItemData, core::ListItemType::Food>(item);
}

template <typename Item>
auto* AsTheme(Item* item) {
  return AsKind<ThemeItemData, core::ListItemType::Theme>(item);
}

}  // namespace purrlo::meta
