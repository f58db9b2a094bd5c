#pragma once

#include "core/records/shop_item_data.h"
#include "meta/themes/background_theme.h"

namespace purrlo::meta {

// One room that the player can own and play in front of.
struct ThemeItemData : core::ShopItemData {
  ThemeItemData() { itemType = core::ListItemType::Theme; }

  BackgroundTheme name = BackgroundTheme::Default;
};

}  // namespace purrlo::meta
