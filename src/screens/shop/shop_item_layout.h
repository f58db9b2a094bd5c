#pragma once

#include <functional>

#include "core/records/currency_locations.h"
#include "engine/scene/node.h"
#include "screens/shop/character_item_view.h"
#include "screens/shop/shop_item_shelf.h"
#include "screens/shop/shop_item_view.h"

namespace purrlo::screens {

// Design pixels: the cells of a row of three, and the gap between them.
constexpr Vec2 kShopCellSize{310, 436};
constexpr float kShopCellGap = 24;
// The scale of the cells in a row of four.
constexpr float kShopCompactScale = 0.76f;

// A row of cells across a page, as tall as a cell.
ShopItemShelf& BuildShopRow(Node& list);
// The cell of a food, with its picture.
ShopItemView& BuildFoodCell(Node& row);
// The cell of a room, with its picture.
ShopItemView& BuildThemeCell(Node& row);
// The cell of a cat, which shows the cat itself.
CharacterItemView& BuildCharacterCell(Node& row);

// What sets apart the cells that show their item by its picture.
struct PictureCellLook {
  services::RewardType rewardType = services::RewardType::none;
  core::CurrencySpendLocation location = core::CurrencySpendLocation::none;
  // The item's locked picture is a badge on the cell's corner while the item is locked, in place
  // of the plain lock; otherwise it lies under the item's own picture.
  bool lockedPictureIsBadge = false;
};

// Makes the cell's view, of whatever kind, on the cell's node from the parts built for it.
using CellViewMaker = std::function<ShopItemView&(Node& cell, ShopItemView::Parts parts)>;

// A cell that shows its item by its picture, with a view that `makeView` makes.
ShopItemView& BuildPictureCell(Node& row, const PictureCellLook& look,
                               const CellViewMaker& makeView);

}  // namespace purrlo::screens
