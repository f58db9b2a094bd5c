#pragma once

#include "engine/scene/node.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/skin_btn.h"
#include "screens/shop/skin_select_screen.h"

namespace purrlo::screens {

// The skin picker on a canvas of its own, over the home screen: a paper panel of owned cats at
// the top of each half, above the cat that it dresses, and OK and the shop where the home menu
// stands.
SkinSelectScreen& BuildSkinSelectScreen(Node& root, const ShopCats& cats);

// One button of a panel's grid, as large as the grid's cell.
SkinBtn& BuildSkinBtn(Node& itemGroup);

}  // namespace purrlo::screens
