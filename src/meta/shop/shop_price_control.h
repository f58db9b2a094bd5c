#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purrlo::meta {

// One change of the remote pricing. A key that is absent, or of the wrong kind, reads as empty,
// 0 or false; a whole number beyond the range of an int stops at its end.
struct ShopItemControl {
  static constexpr std::string_view ITEM_TYPE_CHARACTER = "Character";
  static constexpr std::string_view ITEM_TYPE_FOOD = "Food";
  static constexpr std::string_view UNLOCK_FREE = "Free";
  static constexpr std::string_view UNLOCK_AD = "Ads";
  static constexpr std::string_view UNLOCK_CURRENCY = "Currency";
  static constexpr std::string_view UNLOCK_PROGRESSION = "Progression";

  std::string id;
  int index = 0;
  std::string unlockType;
  int price = 0;
  std::string itemType;
  bool enabled = false;
  bool disabled = false;
};

// A remote pricing text as a table: {"items": [...]}.
struct ShopPriceControl {
  std::vector<ShopItemControl> items;

  // None for a text that reads as JSON null. `error` gets the parser's message for a text that is
  // no JSON at all, which also gives none.
  static std::optional<ShopPriceControl> Parse(std::string_view text, std::string* error);
};

}  // namespace purrlo::meta
