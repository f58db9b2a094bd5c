/*
 * Fills the bottom sheet with one shop cell for each decoration of the current slot, and turns the
 * cells' events into a placed decoration, an error sound or an analytics entry. Show sets
 * currentSlot first, because rebuilding the cells, choosing and logging all read it. The events
 * arrive later, so their handlers check that the slot is still there before using it.
 */
#include "screens/tower/decoration_panel.h"

#include "core/game_system.h"
#include "core/sound/sound_manager.h"
#include "meta/shop/item_kinds.h"
#include "meta/shop/shop_manager.h"
#include "meta/tower/tower_data.h"
#include "screens/tower/building_tower.h"
#include "screens/tower/decoration_slot.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {
namespace {

// Item is deduced with or without const, so one helper serves both the mutable record in
// OnSelectItem and the const one in OnItemUnlock. Callers take null to mean that the item is no
// decoration.
template <typename Item>
auto* AsDecoration(Item* item) {
  return meta::AsKind<meta::DecorationData, core::ListItemType::Decoration>(item);
}

}  // namespace

void DecorationPanel::Show(DecorationSlot& slot, Callback onClosed, const Callback& callback) {
  core::GameSystem::Log("Show decoration panel", core::LogLevel::Verbose);
  if (currentSlot.Get() != &slot) {
    currentSlot = slot;
    // Must follow the assignment above, as the cells are made from currentSlot's record.
    RebuildCells();
  }
  if (const meta::DecorationData* placed = slot.GetDecorationData()) UpdateSelected(placed);
  BottomPanel::Show(std::move(onClosed));
  if (callback) callback();
}

void DecorationPanel::RebuildCells() {
  for (const Ref<ShopItemView>& cell : listItems) {
    // Clearing the list only drops references, so the cells' nodes are destroyed here; otherwise
    // the old row would stay beside the new one.
    if (cell) cell->GetNode().Destroy();
  }
  listItems.clear();
  meta::DecorationSlotData* data = currentSlot ? currentSlot->Data() : nullptr;
  // The old cells are gone by now, so a slot without a record leaves the panel empty and FirstCell
  // returns null.
  if (data == nullptr) return;
  // Taken by reference: a copy would be gone after its turn of the loop, while the slot keeps the
  // address of the decoration it is given.
  for (meta::DecorationData& decoration : data->decorations) {
    DecorationItemView& cell = cellTemplate_(*itemGroup_);
    cell.decorationSlot = *currentSlot;
    cell.SetData(decoration);
    cell.onSelectItem.Listen(*this, [this](ShopItemView& view) { OnSelectItem(view); });
    cell.onItemUnlock.Listen(*this, [this](const core::ShopItemData& item) { OnItemUnlock(item); });
    cell.onItemProgressionUpdate.Listen(*this,
                                        [this](const core::ShopItemData& item, int progression) {
                                          OnItemProgressionUpdate(item, progression);
                                        });
    listItems.emplace_back(cell);
  }
}

void DecorationPanel::ClickClose() {
  core::SoundManager::PlayClickSfx();
  HidePanel();
}

// The back key leaves the slot lit, as it only puts the panel away; the close button ends the
// choice.
void DecorationPanel::HidePanel() {
  if (const BuildingTower* tower = BuildingTower::Instance()) tower->HideAllHighLight();
  Hide();
}

ShopItemView* DecorationPanel::FirstCell() const {
  return listItems.empty() ? nullptr : listItems.front().Get();
}

void DecorationPanel::UpdateSelected(const core::ShopItemData* selected) {
  for (const Ref<ShopItemView>& cell : listItems) {
    if (cell) cell->UpdateSelected(selected);
  }
}

// An item still locked gives only the error sound and leaves both the slot and the mark alone. In
// an empty slot SetDecoration starts the build, which has the host put this panel away before the
// mark moves.
void DecorationPanel::OnSelectItem(ShopItemView& cell) {
  meta::DecorationData* decoration = AsDecoration(cell.GetData());
  if (decoration == nullptr) return;
  // A free decoration is had only once it has been taken.
  if (!meta::ShopManager::IsItemUnlocked(*decoration, true)) {
    core::SoundManager::PlayErrorSound();
    return;
  }
  if (!currentSlot) return;
  currentSlot->SetDecoration(*decoration);
  UpdateSelected(decoration);
}

void DecorationPanel::OnItemUnlock(const core::ShopItemData& item) {
  if (AsDecoration(&item) == nullptr) return;
  // An unlock counts as full progress: an item of price 3 is logged with progression 3, while a
  // progress event logs the number it brings.
  LogUnlock(item, item.price);
}

void DecorationPanel::OnItemProgressionUpdate(const core::ShopItemData& item, int progression) {
  LogUnlock(item, progression);
}

// A slot whose floor can't be found is still logged, with an empty floor title.
void DecorationPanel::LogUnlock(const core::ShopItemData& item, int progression) const {
  if (!currentSlot) return;
  const meta::FloorData* floor = currentSlot->GetFloorData();
  services::AnalyticsManager::LogBuildingFurnitureUnlock(floor != nullptr ? floor->title : "",
                                                         currentSlot->Id(), item.id,
                                                         item.unlockType, item.price, progression);
}

}  // namespace purrlo::screens
