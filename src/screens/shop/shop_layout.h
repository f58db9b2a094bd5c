#pragma once

#include "engine/scene/node.h"
#include "gameplay/cats/cat_skin_setup.h"
#include "screens/shop/shop_screen.h"

namespace purrlo::screens {

// The two cats of the scene, which the cats' page dresses.
struct ShopCats {
  gameplay::CatSkinSetup& left;
  gameplay::CatSkinSetup& right;
};

// The shop on a canvas of its own: the back button and the coins at the top, the room and the
// cats showing through above a row of tabs (cats, food, rooms), and each tab's sheet of cells.
ShopScreen& BuildShopScreen(Node& root, const ShopCats& cats);

}  // namespace purrlo::screens
