/*
 * Holds the run's cats and foods, the player's current choice of each, and the rules for what is
 * visible, owned or worth a notification. Initialize loads the catalogues, subscribes to remote
 * pricing and applies the texts already at hand; later fetches go through the same Apply methods.
 * The records live in one shared state, and the pointers handed out refer into it, so a price
 * change shows through them at once. Ownership and progression are not kept in the records but in
 * Preferences, under a prefix joined to the item's id.
 */
#include "meta/shop/shop_manager.h"

#include <algorithm>

#include "core/badges/notification_count.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"
#include "engine/system/device.h"
#include "meta/shop/catalogue_files.h"
#include "meta/shop/remote_pricing.h"
#include "meta/wallet/currency_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config.h"

namespace purrlo::meta {
namespace {

using core::GameSystem;
using core::ItemUnlockType;
using core::ListItemType;
using core::LogLevel;
using core::SettingManager;
using core::SettingName;
using services::RemoteConfig;

struct State {
  // Each cat has a place of its own, so that a record stays where it is when remote pricing
  // reorders the list.
  CharacterList characters;
  // Held by value, unlike the cats, so currentFood and other pointers to foods last only while
  // this vector is neither resized nor replaced. Pricing edits the foods in place and never
  // reorders them.
  std::vector<FoodItemData> foods;
  // The two current cats point into `characters`. They stay null when fewer than two cats were
  // loaded.
  CharacterData* leftCharacter = nullptr;
  CharacterData* rightCharacter = nullptr;
  FoodItemData* currentFood = nullptr;
  bool isInitialized = false;
  // The two Applied flags keep Initialize and OnCreate from applying a text again; the remote
  // listeners do not test them.
  bool shopPriceControlApplied = false;
  bool buildingPricingApplied = false;
  bool isFollowingRemotePricing = false;
  core::CatIndex currentCatIndex = core::CatIndex::None;
};
PerRun<State> state;

std::string KeyOf(std::string_view prefix, std::string_view id) {
  return std::string(prefix) + std::string(id);
}

// Returns the shared record itself, or null for an unknown id. If ids repeat, the first in list
// order is found.
CharacterData* FindCharacter(std::string_view id) {
  for (const auto& cat : state->characters) {
    if (cat->id == id) return cat.get();
  }
  return nullptr;
}

FoodItemData* FindFood(std::string_view id) {
  const auto found = std::ranges::find(state->foods, id, &FoodItemData::id);
  return found != state->foods.end() ? &*found : nullptr;
}

// Keeps list order, so the result follows the display order and any remote reordering. The
// pointers refer to the shared records.
template <typename Test>
std::vector<CharacterData*> CharactersWhere(Test test) {
  std::vector<CharacterData*> found;
  for (const auto& cat : state->characters) {
    if (test(*cat)) found.push_back(cat.get());
  }
  return found;
}

template <typename Test>
std::vector<FoodItemData*> FoodsWhere(Test test) {
  std::vector<FoodItemData*> found;
  for (FoodItemData& food : state->foods) {
    if (test(food)) found.push_back(&food);
  }
  return found;
}

// Every item of the kind Character is a CharacterData, which sets that kind when it is made.
bool IsOffered(const core::ShopItemData& item) {
  // The kind is tested before the cast below, because only a CharacterData has disabledOnIOS.
  if (!item.enabled) return false;
  if (item.itemType != ListItemType::Character) return true;
  const bool isIOS = Device::Current().platform == Platform::IOS;
  return !(isIOS && static_cast<const CharacterData&>(item).disabledOnIOS);
}

// The cats named in the display order come first, in that order; the others follow as listed.
CharacterList InDisplayOrder(std::vector<CharacterData> remaining) {
  CharacterList ordered;
  for (const std::string& id : ShopManager::characterOrdering()) {
    const auto found = std::ranges::find(remaining, id, &CharacterData::id);
    if (found == remaining.end()) {
      GameSystem::Log("not found:" + id, LogLevel::Error);
      continue;
    }
    // The record is moved out before its emptied place is erased, so later searches see only cats
    // not yet placed. If an id occurs twice, the second cat ends up among the others.
    ordered.push_back(std::make_unique<CharacterData>(std::move(*found)));
    remaining.erase(found);
  }
  for (CharacterData& cat : remaining) {
    ordered.push_back(std::make_unique<CharacterData>(std::move(cat)));
  }
  return ordered;
}

}  // namespace

// Besides fixing the shop's order, the start of this list decides a new player's pair: with the
// first two ids in the catalogue, Brown_Cat goes left and White_Cat right.
const std::vector<std::string>& ShopManager::characterOrdering() {
  static const std::vector<std::string> kOrder = {
      "Brown_Cat",
      "White_Cat",
      "Yellow_Cat",
      "Cat1_Orange",
      "Cat1_Grey",
      "Cat1_White2",
      "American_Bobtail_Cat",
      "Black_Cat",
      "Cat1_Yellow",
      "Santa_Cat",
      "Reindeer_Cat",
      "Elf_Cat",
      "Japanese_Bobtail_Cat",
      "Stray_Cat",
      "Selkirk_Rex_Cat",
      "Groom_Cat",
      "Cupid_Cat",
      "Bride_Cat",
      "Scottish_Cat",
      "Exotic_Shorthair_Cat",
      "Siamese_Cat",
      "Norwegian_Cat",
      "Persian_Cat",
      "Manul_Cat",
      "Caracal_Cat",
      "Egyptian_Mau",
      "Summer_Cat_2",
      "Cowboy_Cat",
      "Chef_Cat",
      "Summer_Cat",
      "Tobrin_Cat",
      "Bat_Cat",
      "Spider_Cat",
      "Pirate_Cat",
      "Ninja_Cat",
      "Samurai_Cat",
  };
  return kOrder;
}

// The source is kept as a callable and asked each time pricing is applied, so the tower's items
// need not exist yet. It may be empty, which ApplyBuildingItemPricing tests.
ShopManager::ShopManager(TowerItemsSource towerData) : towerData_(std::move(towerData)) {}

void ShopManager::OnCreate() {
  if (!Register()) return;
  Initialize();
  // The model may have been loaded before the component that knows the tower was made.
  ApplyBuildingPricingOnce();
}

// Needs no instance, so it may run before OnCreate; a repeated call only logs. Loading comes
// before pricing, because pricing can only change records that are already there.
void ShopManager::Initialize() {
  if (state->isInitialized) {
    GameSystem::Log("Shop already initialized.", LogLevel::Debug);
    return;
  }
  LoadCharacterData();
  LoadFoodData();
  FollowRemotePricing();

  // The editor may price the shop without remote configuration being ready; elsewhere the texts
  // wait for a fetch.
  const bool mayPrice = RemoteConfig::IsReady() || GameSystem::IsEditor();
  if (!state->shopPriceControlApplied && mayPrice) {
    ApplyShopControl(RemoteConfig::GetStringConfig(RemoteConfig::SHOP_PRICING).value_or(""));
  }
  ApplyBuildingPricingOnce();
  // Set last: until then the remote listeners ignore what they receive, and the current texts are
  // read directly above. It is set even when a catalogue was not packaged, leaving that list
  // empty.
  state->isInitialized = true;
  GameSystem::LogCheckpoint("ShopManager.Initialize");
}

// Called from both Initialize and OnCreate, whichever comes first. It does nothing until remote
// configuration is ready, in the editor too.
void ShopManager::ApplyBuildingPricingOnce() {
  if (state->buildingPricingApplied || !RemoteConfig::IsReady()) return;
  ApplyBuildingItemPricing(
      RemoteConfig::GetStringConfig(RemoteConfig::BUILDING_PRICING).value_or(""));
}

// Each fetch applies the texts again, so that the prices are the same whether remote
// configuration or the shop came first.
void ShopManager::FollowRemotePricing() {
  // The exchange sets the flag and returns its old value, so the listeners are added at most once.
  if (std::exchange(state->isFollowingRemotePricing, true)) return;
  RemoteConfig::OnShopPricing.Listen(ThisRun(), [](const std::optional<std::string>& text) {
    // A fetch without a text becomes an empty one, which leaves the prices as they are.
    if (IsInitialized()) ApplyShopControl(text.value_or(""));
  });
  RemoteConfig::OnBuildingPricing.Listen(ThisRun(), [](const std::optional<std::string>& text) {
    if (IsInitialized()) ApplyBuildingItemPricing(text.value_or(""));
  });
}

void ShopManager::LoadCharacterData() {
  std::optional<std::vector<CharacterData>> cats = catalogue_files::ReadCharacters();
  if (!cats) {
    GameSystem::Log("Can not load Shop Item Data", LogLevel::Error);
    return;
  }
  state->characters = InDisplayOrder(std::move(*cats));
  // The content has at least two cats; these are the cats of a new player.
  const CharacterList& characters = state->characters;
  if (characters.size() < 2) return;
  // The defaults must be set before the settings are read below, so that a player with nothing
  // stored gets the first two cats. They are taken before Initialize applies remote pricing, so
  // they follow the display order and not a remote one.
  SettingManager::SetDefault(SettingName::LeftCharacter, characters[0]->id);
  SettingManager::SetDefault(SettingName::RightCharacter, characters[1]->id);
  CharacterData* left = FindCharacter(SettingManager::GetString(SettingName::LeftCharacter));
  CharacterData* right = FindCharacter(SettingManager::GetString(SettingName::RightCharacter));
  // A stored id that matches no cat falls back to the first or second cat for this run; the stored
  // setting is not rewritten.
  state->leftCharacter = left != nullptr ? left : characters[0].get();
  state->rightCharacter = right != nullptr ? right : characters[1].get();
}

void ShopManager::LoadFoodData() {
  std::optional<std::vector<FoodItemData>> foods = catalogue_files::ReadFoods();
  if (!foods) {
    GameSystem::Log("Can not load Shop Item Data", LogLevel::Error);
    return;
  }
  state->foods = std::move(*foods);
  FoodItemData* stored = FindFood(Preferences::GetString(CURRENT_FOOD));
  // Covers both a new player and a stored id that is no longer listed. With no foods at all, the
  // current food stays null.
  if (stored == nullptr && !state->foods.empty()) stored = &state->foods.front();
  state->currentFood = stored;
}

bool ShopManager::IsInitialized() {
  return state->isInitialized;
}

bool ShopManager::ShopPriceControlApplied() {
  return state->shopPriceControlApplied;
}

CharacterData* ShopManager::GetCharacterData(std::string_view id) {
  return FindCharacter(id);
}

CharacterData* ShopManager::GetCurrentCharacter(bool isLeft) {
  return isLeft ? state->leftCharacter : state->rightCharacter;
}

void ShopManager::SetCurrentCharacter(CharacterData& character, bool isLeft) {
  // The list's own record is kept, not the caller's, so a copy may be passed in. An unknown id
  // changes neither the choice nor the setting.
  CharacterData* known = FindCharacter(character.id);
  if (known == nullptr) return;
  (isLeft ? state->leftCharacter : state->rightCharacter) = known;
  SettingManager::SetString(isLeft ? SettingName::LeftCharacter : SettingName::RightCharacter,
                            character.id);
}

// Only announces the cat to listeners. The choice itself changes in SetCurrentCharacter.
void ShopManager::UpdateCurrentCharacter(const CharacterData& character, bool isLeft) {
  OnCharacterUpdated.Raise(character, isLeft);
}

FoodItemData* ShopManager::CurrentFood() {
  return state->currentFood;
}

void ShopManager::SetCurrentFood(FoodItemData& food) {
  // As with the cats, the list's record is kept, and an unknown id changes nothing.
  FoodItemData* known = FindFood(food.id);
  if (known == nullptr) return;
  state->currentFood = known;
  Preferences::SetString(CURRENT_FOOD, food.id);
  Preferences::Save();
}

// With nothing stored, this gives the first food's id, the same fallback that LoadFoodData takes.
// A stored id is returned as it is, without being looked up in the list.
std::string ShopManager::GetCurrentFoodId() {
  std::string stored = Preferences::GetString(CURRENT_FOOD);
  if (!stored.empty() || state->foods.empty()) return stored;
  return state->foods.front().id;
}

const CharacterList& ShopManager::Characters() {
  return state->characters;
}

std::vector<FoodItemData>& ShopManager::Foods() {
  return state->foods;
}

// Gives every item of the kind, visible or not. Kinds other than food and character, themes among
// them, give an empty list.
std::vector<core::ShopItemData*> ShopManager::GetShopItemData(ListItemType type) {
  std::vector<core::ShopItemData*> items;
  if (type == ListItemType::Food) {
    for (FoodItemData& food : state->foods) items.push_back(&food);
  } else if (type == ListItemType::Character) {
    for (const auto& cat : state->characters) items.push_back(cat.get());
  }
  return items;
}

std::vector<CharacterData*> ShopManager::GetListCharacterData() {
  return CharactersWhere([](const auto& item) { return IsItemVisible(item); });
}

std::vector<FoodItemData*> ShopManager::GetListFoodItemData() {
  return FoodsWhere([](const auto& item) { return IsItemVisible(item); });
}

// Counts free items as unlocked, and every item while UnlockAllItems is on; the InData variants
// below count only what is stored as unlocked.
std::vector<CharacterData*> ShopManager::GetUnlockedCharacters() {
  return CharactersWhere([](const auto& item) { return IsItemUnlocked(item, false); });
}

std::vector<FoodItemData*> ShopManager::GetUnlockedFood() {
  return FoodsWhere([](const auto& item) { return IsItemUnlocked(item, false); });
}

std::vector<CharacterData*> ShopManager::GetUnlockedCharactersInData() {
  return CharactersWhere([](const auto& item) { return IsItemUnlockedInData(item); });
}

std::vector<FoodItemData*> ShopManager::GetUnlockedFoodInData() {
  return FoodsWhere([](const auto& item) { return IsItemUnlockedInData(item); });
}

// Filters by unlock type alone, so cats that are disabled or already owned are included. Remote
// pricing can change which cats match.
std::vector<CharacterData*> ShopManager::GetDailyRewardCharacters() {
  return CharactersWhere(
      [](const auto& item) { return item.unlockType == ItemUnlockType::DailyReward; });
}

// An item that is no longer offered stays visible to a player who owns it or has begun to earn it:
// a disabled cat with progression 3 is still listed.
bool ShopManager::IsItemVisible(const core::ShopItemData& item) {
  return IsOffered(item) || IsItemUnlocked(item, false) || GetProgression(item) > 0;
}

// The setting overrides everything. A free decoration does not count as unlocked by its type; it
// needs the stored flag.
bool ShopManager::IsItemUnlocked(const core::ShopItemData& item, bool isDecoration) {
  if (SettingManager::GetBool(SettingName::UnlockAllItems)) return true;
  if (item.unlockType == ItemUnlockType::Free && !isDecoration) return true;
  return IsItemUnlockedInData(item, isDecoration);
}

// The stored flag is the same for decorations and other items, so the second argument has no
// effect. Only the value 1 counts as unlocked.
bool ShopManager::IsItemUnlockedInData(const core::ShopItemData& item, bool /*isDecoration*/) {
  return Preferences::GetInt(KeyOf(ITEM_UNLOCK, item.id)) == 1;
}

// Stores the 1 that IsItemUnlockedInData looks for. Nothing tests whether the item is owned
// already, so a second call raises the event again, and sends the analytics again if asked to.
void ShopManager::UnlockItem(const core::ShopItemData& item, bool invokeShopUnlockAnalytics) {
  GameSystem::Log("shop_unlock, shop_item_unlock " + item.id, LogLevel::Debug);
  OnItemUnlocked.Raise(item);
  Preferences::SetInt(KeyOf(ITEM_UNLOCK, item.id), 1);
  Preferences::Save();
  const bool isCosmetic =
      item.itemType == ListItemType::Character || item.itemType == ListItemType::Food;
  if (invokeShopUnlockAnalytics && isCosmetic) {
    services::AnalyticsManager::SendEventOnShopItemUnlock(item, state->currentCatIndex, -1);
  }
}

// Removes only the ownership flag. Progression has a key of its own and is kept until
// DeleteProgression.
void ShopManager::ClearUnlockedItem(const core::ShopItemData& item) {
  Preferences::Delete(KeyOf(ITEM_UNLOCK, item.id));
  Preferences::Save();
}

int ShopManager::GetProgression(const core::ShopItemData& item) {
  return Preferences::GetInt(KeyOf(ITEM_PROGRESSION, item.id), 0);
}

void ShopManager::SetProgression(const core::ShopItemData& item, int value) {
  Preferences::SetInt(KeyOf(ITEM_PROGRESSION, item.id), value);
  Preferences::Save();
}

void ShopManager::DeleteProgression(std::string_view itemId) {
  Preferences::Delete(KeyOf(ITEM_PROGRESSION, itemId));
  Preferences::Save();
}

// The first cat in list order that is still being earned, or null when none is left. For this
// unlock type the price is the target: with price 10, progression 9 still qualifies and 10 does
// not.
CharacterData* ShopManager::GetProgressionItem() {
  for (const auto& cat : state->characters) {
    if (cat->unlockType == ItemUnlockType::Progression && GetProgression(*cat) < cat->price) {
      return cat.get();
    }
  }
  return nullptr;
}

core::NotificationType ShopManager::GetNotificationType(const core::ShopItemData& item) {
  switch (item.itemType) {
    case ListItemType::Character:
      return core::NotificationType::Character;
    case ListItemType::Theme:
      return core::NotificationType::Theme;
    // Every kind other than cats and themes shares the food notifications.
    default:
      return core::NotificationType::Food;
  }
}

// A notification already cleared wins over everything else. After that, an item shows one only if
// it is enabled and the player could get it now; a Currency item at 500 needs a balance of at
// least 500.
bool ShopManager::CheckNotification(const core::ShopItemData& item) {
  if (core::NotificationCount::IsNotificationCleared(GetNotificationType(item), item.id)) {
    return false;
  }
  // An owned theme still shows its dot until the player has seen it.
  const bool isOwned = IsItemUnlocked(item, false);
  if (isOwned && item.itemType != ListItemType::Theme) return false;
  if (!item.enabled) return false;
  switch (item.unlockType) {
    case ItemUnlockType::Currency:
      return CurrencyManager::GetCurrencyValue(CurrencyType::Coin) >= item.price;
    case ItemUnlockType::Ads:
      return true;
    case ItemUnlockType::Progression:
      return GetProgression(item) >= item.price;
    case ItemUnlockType::RoomReward:
      // Only an owned theme can give true here, since owned items of other kinds have returned
      // above.
      return isOwned;
    default:
      return false;
  }
}

// Goes over the whole list, not only the visible cats; CheckNotification itself turns down the
// disabled ones.
int ShopManager::GetNotificationForCharacter() {
  return static_cast<int>(std::ranges::count_if(
      state->characters, [](const auto& cat) { return CheckNotification(*cat); }));
}

int ShopManager::GetNotificationForFood() {
  return static_cast<int>(std::ranges::count_if(state->foods, CheckNotification));
}

void ShopManager::ApplyShopControl(std::string_view controlData) {
  GameSystem::Log("ApplyShopPriceControl:" + std::string(controlData), LogLevel::Error);
  // Returns before the flag is set, so an empty text does not count as applied.
  if (controlData.empty()) return;
  std::string error;
  const std::optional<ShopPriceControl> control = ShopPriceControl::Parse(controlData, &error);
  if (!error.empty()) {
    GameSystem::Log("ApplyShopPriceControl error:" + error, LogLevel::Debug);
  } else if (control) {
    remote_pricing::ApplyToShop(*control, state->characters, state->foods);
  }
  // Set even when the text could not be parsed, in which case the records keep their values.
  state->shopPriceControlApplied = true;
}

void ShopManager::ApplyBuildingItemPricing(std::string_view controlData) {
  ShopManager* shop = Instance();
  // Returns with the flag unset, so that OnCreate can apply the text once there is an instance.
  if (shop == nullptr) return;
  if (!shop->towerData_) {
    GameSystem::Log("ApplyBuildingItemPricing: there is no tower", LogLevel::Error);
  } else {
    const bool report = SettingManager::GetBool(SettingName::AdminMode);
    ApplyBuildingItemPricing(shop->towerData_(), controlData, report);
  }
  // Set whether or not there was a tower, and for an empty text too, unlike the shop's flag.
  state->buildingPricingApplied = true;
}

void ShopManager::ApplyBuildingItemPricing(const TowerPricedItems& towerData,
                                           std::string_view controlData, bool report) {
  if (controlData.empty()) return;
  std::string error;
  const std::optional<ShopPriceControl> control = ShopPriceControl::Parse(controlData, &error);
  if (!error.empty()) {
    GameSystem::Log("ApplyBuildingItemPricing error:" + error, LogLevel::Error);
    return;
  }
  // A parse that gives neither an error nor a value counts as a control without entries, so the
  // report is still written and lists every item as not processed.
  remote_pricing::ApplyToTower(control.value_or(ShopPriceControl()), towerData, report);
}

core::CatIndex ShopManager::CurrentCatIndex() {
  return state->currentCatIndex;
}

void ShopManager::SetCurrentCatIndex(core::CatIndex side) {
  state->currentCatIndex = side;
}

}  // namespace purrlo::meta
