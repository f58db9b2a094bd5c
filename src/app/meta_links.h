#pragma once

#include "core/ui/progression_item.h"
#include "meta/daily_reward/daily_reward_economy.h"
#include "meta/shop/shop_manager.h"
#include "meta/tower/tower_links.h"

namespace purrlo::app {

// The tower's store sees the scores' star total.
class GameTowerLinks : public meta::TowerLinks {
 public:
  int TotalStars() override;
  void HideCharacterPanel() override;
};

// The daily reward pays into the wallet and gives the shop's reward cats.
class GameDailyRewardEconomy : public meta::DailyRewardEconomy {
 public:
  bool IsTutorialRunning() override;
  void AddCoins(int amount, core::CurrencyEarnLocation location) override;
  std::vector<std::string> DailyRewardCats() override;
  bool IsOwned(std::string_view catId) override;
  void UnlockCat(std::string_view catId) override;
  void MakeLeftCat(std::string_view catId) override;
  void SetProgression(std::string_view catId, int progress) override;
  void ForgetCat(std::string_view catId) override;
};

// The result screen's progression item counts the songs in the shop's store.
class ShopProgression : public core::ProgressionStore {
 public:
  int GetProgression(const core::ShopItemData& item) override;
  void SetProgression(const core::ShopItemData& item, int value) override;
};

// The decorations and cat places of the tower, which the shop prices.
meta::TowerPricedItems TowerItems();

}  // namespace purrlo::app
