#pragma once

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

}  // namespace purrlo::screens
