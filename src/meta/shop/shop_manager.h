#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/badges/notification_type.h"
#include "core/records/cat_index.h"
#include "core/records/shop_item_data.h"
#include "core/single_instance.h"
#include "engine/base/event.h"
#include "meta/shop/character_data.h"
#include "meta/shop/food_item_data.h"
#include "meta/shop/tower_priced_items.h"

namespace purrlo::meta {

using TowerItemsSource = std::function<TowerPricedItems()>;

// Everything the player can own: the cats and the foods, which it loads, and through the same
// record the themes and the tower's items. It decides what is listed and owned, keeps ownership
// and progress in the preferences, and remembers the cat of each side and the food in use.
// Remote pricing may change prices, unlock types, order and availability for the run.
// The component, kept across scenes, loads the model when it is made, and knows the tower whose
// items building pricing changes.
class ShopManager : public core::SingleInstance<ShopManager> {
 public:
  static constexpr std::string_view ITEM_UNLOCK = "itemUnlocked.";
  static constexpr std::string_view ITEM_PROGRESSION = "itemProgression.";
  static constexpr std::string_view CURRENT_FOOD = "currentFood";

  // The order of the cats in the shop; cats that it leaves out follow in the catalogue's order.
  static const std::vector<std::string>& characterOrdering();

  // Raised before the item's ownership is stored.
  static inline Event<const core::ShopItemData&> OnItemUnlocked;
  static inline Event<const CharacterData&, bool> OnCharacterUpdated;

  explicit ShopManager(TowerItemsSource towerData = {});

  static void Initialize();
  static bool IsInitialized();
  static bool ShopPriceControlApplied();

  static CharacterData* GetItemDataById(std::string_view id) { return GetCharacterData(id); }
  static CharacterData* GetCharacterData(std::string_view id);
  // Null before the model is loaded.
  static CharacterData* GetCurrentCharacter(bool isLeft);
  static void SetCurrentCharacter(CharacterData& character, bool isLeft);
  static void UpdateCurrentCharacter(const CharacterData& character, bool isLeft);
  static FoodItemData* CurrentFood();
  static void SetCurrentFood(FoodItemData& food);
  static std::string GetCurrentFoodId();

  // The whole lists, in their order.
  static const CharacterList& Characters();
  static std::vector<FoodItemData>& Foods();
  static std::vector<core::ShopItemData*> GetShopItemData(core::ListItemType type);
  static std::vector<CharacterData*> GetListCharacterData();
  static std::vector<FoodItemData*> GetListFoodItemData();
  static std::vector<CharacterData*> GetUnlockedCharacters();
  static std::vector<FoodItemData*> GetUnlockedFood();
  static std::vector<CharacterData*> GetUnlockedCharactersInData();
  static std::vector<FoodItemData*> GetUnlockedFoodInData();
  static std::vector<CharacterData*> GetDailyRewardCharacters();

  static bool IsItemVisible(const core::ShopItemData& item);
  // A free decoration still has to be taken once.
  static bool IsItemUnlocked(const core::ShopItemData& item, bool isDecoration);
  static bool IsItemUnlockedInData(const core::ShopItemData& item, bool isDecoration = false);
  static void UnlockItem(const core::ShopItemData& item, bool invokeShopUnlockAnalytics);
  static void ClearUnlockedItem(const core::ShopItemData& item);
  static int GetProgression(const core::ShopItemData& item);
  static void SetProgression(const core::ShopItemData& item, int value);
  static void DeleteProgression(std::string_view itemId);
  // The first cat still on its way to being earned by progress; null when none is.
  static CharacterData* GetProgressionItem();

  static core::NotificationType GetNotificationType(const core::ShopItemData& item);
  static bool CheckNotification(const core::ShopItemData& item);
  static int GetNotificationForCharacter();
  static int GetNotificationForFood();

  // The side whose cat the shop's character page dresses.
  static core::CatIndex CurrentCatIndex();
  static void SetCurrentCatIndex(core::CatIndex side);

  // Remote pricing, applied to the records in memory alone.
  static void ApplyShopControl(std::string_view controlData);
  // To the tower of the component; nothing without one.
  static void ApplyBuildingItemPricing(std::string_view controlData);
  static void ApplyBuildingItemPricing(const TowerPricedItems& towerData,
                                       std::string_view controlData, bool report);

 private:
  void OnCreate() override;

  static void LoadCharacterData();
  static void LoadFoodData();
  static void FollowRemotePricing();
  static void ApplyBuildingPricingOnce();

  TowerItemsSource towerData_;
};

}  // namespace purrlo::meta
