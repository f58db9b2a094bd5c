/*
 * Writes the entries of a parsed pricing text into the shop's and the tower's records in place.
 * Entries are taken in text order and matched by id, so a later entry for the same item overwrites
 * what an earlier one set. ApplyToShop sorts the cats once at the end if any was given a new
 * index; ApplyToTower picks a list by the entry's itemType and gathers the changed ids for
 * ReportTower. An unlock type that does not parse never replaces the one in the record.
 */
#include "meta/shop/remote_pricing.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/game_system.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace purrlo::meta::remote_pricing {
namespace {

using core::GameSystem;
using core::ItemUnlockType;
using core::LogLevel;

std::optional<ItemUnlockType> UnlockTypeOf(const std::string& name) {
  return ParseEnum<ItemUnlockType>(name);
}

void LogConversionError(const std::string& name) {
  GameSystem::Log("Cannot convert " + name + " to enum ItemUnlockType", LogLevel::Error);
}

// A cat's price changes only together with a valid unlock type. True when the entry moves it.
bool ApplyToCharacter(const ShopItemControl& entry, CharacterData& cat) {
  if (entry.enabled) cat.enabled = true;
  // Tested second, so an entry with both flags set disables the cat. With neither set, the current
  // value stays.
  if (entry.disabled) cat.enabled = false;
  // An empty unlock type is how an entry leaves type and price alone, so it is not logged as an
  // error.
  if (!entry.unlockType.empty()) {
    if (const auto unlockType = UnlockTypeOf(entry.unlockType)) {
      cat.unlockType = *unlockType;
      cat.price = entry.price;
    } else {
      LogConversionError(entry.unlockType);
    }
  }
  GameSystem::Log("ApplyShopPriceControl:" + cat.id, LogLevel::Warning);
  // An index below 1 means no move: 0 keeps the cat's present index, while 1 sets it and asks for
  // a sort.
  if (entry.index < 1) return false;
  cat.index = entry.index;
  return true;
}

// A food's price changes even when its unlock type does not.
void ApplyToFood(const ShopItemControl& entry, FoodItemData& food) {
  if (const auto unlockType = UnlockTypeOf(entry.unlockType)) {
    food.unlockType = *unlockType;
  } else {
    LogConversionError(entry.unlockType);
  }
  food.price = entry.price;
  GameSystem::Log("ApplyShopPriceControl:" + food.id, LogLevel::Warning);
}

// Sets the matching items of one kind and notes them; true when any matched.
bool ApplyToTowerItems(const ShopItemControl& entry, const std::vector<core::ShopItemData*>& items,
                       std::vector<std::string>& processed) {
  bool isFound = false;
  for (core::ShopItemData* item : items) {
    if (item == nullptr || item->id != entry.id) continue;
    isFound = true;
    if (const auto unlockType = UnlockTypeOf(entry.unlockType)) {
      item->unlockType = *unlockType;
      item->price = entry.price;
      // A match whose unlock type does not parse counts as found but is not noted here, so unless
      // another entry notes its id, ReportTower lists it as not processed.
      processed.push_back(item->id);
    }
  }
  return isFound;
}

std::string Lines(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += "\n" + id;
  return text;
}

void ReportTower(const TowerPricedItems& tower, const std::vector<std::string>& processed) {
  GameSystem::Log("ApplyBuildingItemPricing completed", LogLevel::Warning);
  // An ordinary line, whatever the threshold.
  Log::Info("ApplyBuilding: processed:{}{}", processed.size(), Lines(processed));
  std::vector<std::string> untouched;
  for (const auto* items : {&tower.characterSlots, &tower.decorations}) {
    for (const core::ShopItemData* item : *items) {
      if (item != nullptr && std::ranges::find(processed, item->id) == processed.end()) {
        untouched.push_back(item->id);
      }
    }
  }
  if (untouched.empty()) return;
  GameSystem::Log(
      fmt::format("ApplyBuilding: not processed:{}{}", untouched.size(), Lines(untouched)),
      LogLevel::Warning);
}

}  // namespace

void ApplyToShop(const ShopPriceControl& control, CharacterList& characters,
                 std::vector<FoodItemData>& foods) {
  bool isReordered = false;
  for (const ShopItemControl& entry : control.items) {
    for (const auto& cat : characters) {
      // The call stands to the left of ||, so it still runs for each match after one cat has
      // already moved.
      if (cat->id == entry.id) isReordered = ApplyToCharacter(entry, *cat) || isReordered;
    }
    for (FoodItemData& food : foods) {
      if (food.id == entry.id) ApplyToFood(entry, food);
    }
  }
  // Stable, so that cats of equal index keep their order and a text applied twice gives the same
  // list.
  if (isReordered) {
    // Only the owning pointers move, so pointers to the records stay valid. Cats that the text did
    // not move are compared by the index they already have.
    std::ranges::stable_sort(characters, {}, [](const auto& cat) { return cat->index; });
  }
}

void ApplyToTower(const ShopPriceControl& control, const TowerPricedItems& tower, bool report) {
  std::vector<std::string> processed;
  for (const ShopItemControl& entry : control.items) {
    // An itemType other than the two below leaves this false, and the entry is then reported like
    // an unknown id.
    bool isFound = false;
    if (entry.itemType == "CharacterSlot") {
      isFound = ApplyToTowerItems(entry, tower.characterSlots, processed);
    } else if (entry.itemType == "Decoration") {
      isFound = ApplyToTowerItems(entry, tower.decorations, processed);
    }
    if (!isFound && report) GameSystem::Log("item id not found:" + entry.id, LogLevel::Error);
  }
  if (report) ReportTower(tower, processed);
}

}  // namespace purrlo::meta::remote_pricing
