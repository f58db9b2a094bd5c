/*
 * Builds the cells of a shop page from one kind of item and keeps the marked cell in step with the
 * player's choice. Showing the page makes the cells the first time, refreshes them and then, for
 * food and themes, marks the one in use. What happens in a cell comes back through listeners
 * attached during the build: a pick goes to the food or theme handler by the item's kind, and an
 * unlock or a failed one is raised again as the page's own event.
 */
#include "screens/shop/shop_item_page.h"

#include "core/game_system.h"
#include "core/sound/sound_manager.h"
#include "meta/shop/item_kinds.h"
#include "meta/shop/shop_manager.h"
#include "meta/themes/theme_manager.h"

namespace purrlo::screens {

using core::ListItemType;
using meta::ShopManager;
using meta::ThemeManager;

void ShopItemPage::OnCreate() {
  for (core::AnimatedUI* element : parts_.animatedUIs) element->SetDisappear();
  if (parts_.itemType == ListItemType::Food) UpdateFoodImage();
}

void ShopItemPage::OnActivate() {
  Follow(meta::ShopScreenEvents::OnShopOpen, [this] { OnShopOpen(); });
  Follow(meta::ShopScreenEvents::OnShopClose, [this] { OnShopClose(); });
}

void ShopItemPage::Show() {
  GetNode().SetActive(true);
  parts_.content.SetActive(true);
  // Scrolling stays off until the routine started at the end has measured the laid-out rows.
  parts_.scrollRect.isScrollable = false;
  for (core::AnimatedUI* element : parts_.animatedUIs) element->Appear();
  // The cells must exist before the refresh and the marking below, and the flag keeps a later Show
  // from adding a second set.
  if (!itemsGenerated) GenerateShopItems();
  for (const Ref<ShopItemView>& cell : listItems) {
    if (cell) cell->UpdateView();
  }
  // A locked food looked at last time was only looked at: the page shows the food in use again.
  if (parts_.itemType == ListItemType::Food) {
    // This has to follow the refresh: UpdateView turns the select button on for an owned cell, and
    // UpdateSelected turns it off again for the chosen one.
    UpdateSelectedItem(ShopManager::CurrentFood());
    UpdateFoodImage();
  }
  if (parts_.itemType == ListItemType::Theme) UpdateSelectedItem(ThemeManager::CurrentTheme());
  StartRoutine(AllowScrollingOnceLaidOut(*this));
}

void ShopItemPage::Hide() {
  for (core::AnimatedUI* element : parts_.animatedUIs) element->SetDisappear();
  // The page's own node stays active; the content node alone tells whether the page is shown.
  parts_.content.SetActive(false);
}

void ShopItemPage::OnShopClose() {
  if (parts_.content.IsActiveSelf()) Hide();
}

void ShopItemPage::OnItemUnlock(const core::ShopItemData& item) {
  onItemUnlockEvent.Raise(item);
  // The cell calls ShopManager::UnlockItem before it raises this event, because UpdateSelected
  // marks owned cells only.
  UpdateSelectedItem(&item);
}

void ShopItemPage::OnItemUnlockFailed(const core::ShopItemData& item) {
  onItemUnlockFailedEvent.Raise(item);
}

// Null takes the mark off the owned cells.
void ShopItemPage::UpdateSelectedItem(const core::ShopItemData* item) {
  for (const Ref<ShopItemView>& cell : listItems) {
    if (cell) cell->UpdateSelected(item);
  }
}

void ShopItemPage::GetShopData() {
  listShopData.clear();
  switch (parts_.itemType) {
    case ListItemType::Character:
      for (meta::CharacterData* cat : ShopManager::GetListCharacterData()) {
        listShopData.push_back(cat);
      }
      break;
    case ListItemType::Food:
      for (meta::FoodItemData* food : ShopManager::GetListFoodItemData()) {
        listShopData.push_back(food);
      }
      break;
    case ListItemType::Theme:
      for (meta::ThemeItemData* theme : ThemeManager::GetListThemeItemData()) {
        listShopData.push_back(theme);
      }
      break;
    // Another kind leaves the list empty, so the page gets no rows.
    default:
      break;
  }
}

// The rows and cells are made once: the items that show can change only with remote pricing,
// which the next start sees.
void ShopItemPage::GenerateShopItems() {
  GetShopData();
  // At least one cell a row, or the remainder below would divide by zero.
  const int perRow = std::max(1, CellsPerRow());
  ShopItemShelf* row = nullptr;
  int column = 0;
  for (core::ShopItemData* item : listShopData) {
    // Column 0 opens a new row, the first item included, so row is set before a cell needs it.
    // Seven items at three a row give rows of 3, 3 and 1.
    if (column == 0) {
      row = &parts_.rowTemplate(parts_.listShelf);
      row->GetNode().SetActive(true);
      row->GetNode().SetName(std::string(kRowPrefix) + item->id);
      row->SetCompactMode(IsCompact());
      listShelfItems.emplace_back(*row);
    }
    ShopItemView& cell = parts_.cellTemplate(row->ListItems());
    listItems.emplace_back(cell);
    cell.onSelectItem.Listen(*this, [this](ShopItemView& view) { OnSelectItem(view); });
    cell.onItemUnlock.Listen(
        *this, [this](const core::ShopItemData& unlocked) { OnItemUnlock(unlocked); });
    cell.onItemUnlockFailed.Listen(
        *this, [this](const core::ShopItemData& failed) { OnItemUnlockFailed(failed); });
    cell.SetCompactMode(IsCompact());
    cell.GetNode().SetActive(true);
    cell.SetData(*item);
    column = (column + 1) % perRow;
  }
  itemsGenerated = true;
}

void ShopItemPage::OnSelectItem(ShopItemView& cell) {
  core::ShopItemData* item = cell.GetData();
  if (item == nullptr || item->unlockType == core::ItemUnlockType::NotAvailable) return;
  // Cells not owned ignore the mark, so picking a locked item leaves no cell marked.
  UpdateSelectedItem(item);
  // A cat matches neither branch; the character page handles it after calling this method.
  if (auto* food = meta::AsFood(item)) {
    OnFoodSelected(*food);
  } else if (auto* theme = meta::AsTheme(item)) {
    OnThemeSelected(*theme);
    if (parts_.preview != nullptr) parts_.preview->GetNode().SetActive(false);
  }
  // Raised last, so listeners find an owned food or theme already put to use.
  onItemSelectEvent.Raise(cell);
}

void ShopItemPage::UpdateFoodImage() {
  if (parts_.preview == nullptr) return;
  const std::string current = ShopManager::GetCurrentFoodId();
  for (const meta::FoodItemData* food : ShopManager::GetListFoodItemData()) {
    // If no food has the current id, the picture stays as it was.
    if (food->id != current) continue;
    parts_.preview->sprite = Sprite(food->previewImage);
    return;
  }
}

// A locked food is only looked at: the food in use stays as it was.
void ShopItemPage::OnFoodSelected(meta::FoodItemData& food) {
  if (parts_.preview != nullptr) parts_.preview->sprite = Sprite(food.previewImage);
  if (ShopManager::IsItemUnlocked(food, false)) {
    ShopManager::SetCurrentFood(food);
    core::SoundManager::PlayEquipSfx();
  } else {
    core::SoundManager::PlayClickSfx();
  }
  core::GameSystem::Log("Food selected = " + food.id, core::LogLevel::Debug);
  OnFoodSelectedEvent.Raise();
}

void ShopItemPage::OnThemeSelected(meta::ThemeItemData& theme) {
  if (ShopManager::IsItemUnlocked(theme, false)) {
    ThemeManager::SetCurrentTheme(theme);
    core::SoundManager::PlayEquipSfx();
  } else {
    core::SoundManager::PlayClickSfx();
  }
}

void ShopItemPage::OnListItemAppeared() {
  const float rows = parts_.scrollRect.Content().Rect().Size().y;
  const float view = parts_.scrollRect.GetNode().Rect().Size().y;
  // Rows exactly as tall as the view do not scroll: 900 in 900 stays fixed, 901 moves.
  parts_.scrollRect.isScrollable = rows > view;
}

// The rows' height is known once the layout has run over the new rows.
Routine ShopItemPage::AllowScrollingOnceLaidOut(Ref<ShopItemPage> page) {
  // The page may be gone after the wait, hence the check of the reference.
  co_await EndOfFrame();
  if (page) page->OnListItemAppeared();
}

}  // namespace purrlo::screens
