#pragma once

#include <string>

#include "core/records/shop_item_data.h"

namespace purrlo::meta {

// The look of the falling notes. `Candy` has a long note of its own.
enum class FoodName { IceCream, Candy, Donut, Sushi, Chocolate, Sushi2, Outline_Candy, Fruit };

// One food that the notes can wear.
struct FoodItemData : core::ShopItemData {
  FoodItemData() { itemType = core::ListItemType::Food; }

  FoodName name = FoodName::IceCream;
  // The note theme that draws this food, by its name in the note themes' data.
  std::string noteThemeData;
  // World units between the stacked layers of a long note.
  float stackOffset = 0;
};

}  // namespace purrlo::meta
