#include "meta/shop/shop_price_control.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/json.h"

namespace purrlo::meta {
namespace {

std::string TextOf(const Json& entry, const char* key) {
  const Json& value = OptionalMember(entry, key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

bool FlagOf(const Json& entry, const char* key) {
  const Json& value = OptionalMember(entry, key);
  return value.is_boolean() && value.get<bool>();
}

// Operators type prices by hand: a number too large for an int is held at its end rather than
// cut, so that it never turns into a small or negative price.
int NumberOf(const Json& entry, const char* key) {
  const Json& value = OptionalMember(entry, key);
  constexpr auto kLowest = std::numeric_limits<int>::min();
  constexpr auto kHighest = std::numeric_limits<int>::max();
  if (value.is_number_unsigned()) {
    return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kHighest));
  }
  if (value.is_number_integer()) {
    return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), kLowest, kHighest));
  }
  // 1500.0 is 1500, and 1e12 is as much as an int holds.
  if (value.is_number_float() && std::isfinite(value.get<double>())) {
    return static_cast<int>(std::clamp<double>(value.get<double>(), kLowest, kHighest));
  }
  return 0;
}

ShopItemControl ReadEntry(const Json& entry) {
  return {
      .id = TextOf(entry, "id"),
      .index = NumberOf(entry, "index"),
      .unlockType = TextOf(entry, "unlockType"),
      .price = NumberOf(entry, "price"),
      .itemType = TextOf(entry, "itemType"),
      .enabled = FlagOf(entry, "enabled"),
      .disabled = FlagOf(entry, "disabled"),
  };
}

}  // namespace

std::optional<ShopPriceControl> ShopPriceControl::Parse(std::string_view text, std::string* error) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& fault) {
    if (error != nullptr) *error = fault.what();
    return std::nullopt;
  }
  if (root.is_null()) return std::nullopt;

  ShopPriceControl control;
  if (!root.is_object()) return control;
  const Json& items = OptionalMember(root, "items");
  if (!items.is_array()) return control;
  for (const Json& entry : items) {
    if (entry.is_object()) control.items.push_back(ReadEntry(entry));
  }
  return control;
}

}  // namespace purrlo::meta
