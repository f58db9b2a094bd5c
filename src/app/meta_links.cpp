/*
 * Lets the tower, the daily reward and the progression item reach the shop, the wallet, the scores
 * and the songs without knowing them directly. The classes keep no state of their own: a call goes
 * straight to a static manager or to the building screen of the moment. Cats are passed as ids,
 * and the methods that need a cat's record look it up in the shop first and skip that step when
 * there is none.
 */
#include "app/meta_links.h"

#include "catalogue/scores_manager.h"
#include "catalogue/song_manager.h"
#include "meta/tower/tower_data.h"
#include "meta/wallet/currency_manager.h"
#include "screens/tower/building_screen.h"

namespace purrlo::app {
namespace {

using meta::ShopManager;

}  // namespace

int GameTowerLinks::TotalStars() {
  return catalogue::ScoresManager::GetTotalStar();
}

void GameTowerLinks::HideCharacterPanel() {
  // With no building screen there is no panel to hide, and the call does nothing.
  if (screens::BuildingScreen* screen = screens::BuildingScreen::Instance()) {
    screen->HideCharacterPanel();
  }
}

bool GameDailyRewardEconomy::IsTutorialRunning() {
  return catalogue::SongManager::IsTutorialSong();
}

// The counters show the new balance when the flying coin lands, not before.
void GameDailyRewardEconomy::AddCoins(int amount, core::CurrencyEarnLocation location) {
  meta::CurrencyManager::AddCurrency(meta::CurrencyType::Coin, amount, false, location);
}

std::vector<std::string> GameDailyRewardEconomy::DailyRewardCats() {
  std::vector<std::string> ids;
  for (const meta::CharacterData* cat : ShopManager::GetDailyRewardCharacters()) {
    ids.push_back(cat->id);
  }
  return ids;
}

bool GameDailyRewardEconomy::IsOwned(std::string_view catId) {
  const meta::CharacterData* cat = ShopManager::GetCharacterData(catId);
  // An id that the shop does not know counts as not owned. The null test must stay first, because
  // the second half dereferences the record.
  return cat != nullptr && ShopManager::IsItemUnlocked(*cat, false);
}

void GameDailyRewardEconomy::UnlockCat(std::string_view catId) {
  if (const meta::CharacterData* cat = ShopManager::GetCharacterData(catId)) {
    ShopManager::UnlockItem(*cat, true);
  }
}

void GameDailyRewardEconomy::MakeLeftCat(std::string_view catId) {
  if (meta::CharacterData* cat = ShopManager::GetCharacterData(catId)) {
    ShopManager::SetCurrentCharacter(*cat, true);
    ShopManager::UpdateCurrentCharacter(*cat, true);
  }
}

void GameDailyRewardEconomy::SetProgression(std::string_view catId, int progress) {
  if (const meta::CharacterData* cat = ShopManager::GetCharacterData(catId)) {
    ShopManager::SetProgression(*cat, progress);
  }
}

void GameDailyRewardEconomy::ForgetCat(std::string_view catId) {
  // Progress is deleted by id, outside the lookup, so it goes even when the shop has no record of
  // the cat. Only clearing the unlock needs the record.
  ShopManager::DeleteProgression(catId);
  if (const meta::CharacterData* cat = ShopManager::GetCharacterData(catId)) {
    ShopManager::ClearUnlockedItem(*cat);
  }
}

int ShopProgression::GetProgression(const core::ShopItemData& item) {
  return ShopManager::GetProgression(item);
}

// The daily reward's SetProgression ends in the same shop call, so both write to one count for an
// item.
void ShopProgression::SetProgression(const core::ShopItemData& item, int value) {
  ShopManager::SetProgression(item, value);
}

// ShopManager is given this function rather than its result, so the lists are built when the
// function is called, not when the manager templates are listed. Both keep the order in which the
// tower returns its entries.
meta::TowerPricedItems TowerItems() {
  meta::TowerData& tower = meta::TowerData::Packaged();
  meta::TowerPricedItems items;
  for (meta::CharacterSlotData* slot : tower.GetAllCharacterSlotData()) {
    items.characterSlots.push_back(slot);
  }
  for (meta::DecorationData* decoration : tower.GetAllDecorationData()) {
    items.decorations.push_back(decoration);
  }
  return items;
}

}  // namespace purrlo::app
