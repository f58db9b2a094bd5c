/*
 * Lets the player fill one place of the tower with a cat. Show binds the panel to a place,
 * rebuilds the cells when the place is a new one, and covers them while the place is locked. A
 * cell's click arrives in OnSelectItem, which replaces, moves or swaps cats; each of these ends in
 * SetFloorNumberAndUpdateSelected, which brings marks, badges and stored floor numbers into line.
 * currentSlot is shared by nearly all methods, while the answers to a payment carry their own
 * place, because currentSlot may have changed by then.
 */
#include "screens/tower/character_select_panel.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "core/popups/popup_manager.h"
#include "core/settings/setting_manager.h"
#include "core/sound/sound_manager.h"
#include "meta/shop/shop_manager.h"
#include "screens/tower/building_tower.h"
#include "screens/tower/character_slot.h"
#include "screens/tower/focus_band.h"
#include "screens/tower/item_payment.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {
namespace {

using core::ItemUnlockType;
using core::PopupManager;
using meta::ShopManager;

// With this setting on, Show treats a place as available whatever its progress.
bool IsUnlockAll() {
  return core::SettingManager::GetBool(core::SettingName::UnlockAllItems);
}

// Not on offer, still being earned elsewhere, or switched off: no cell.
bool IsOffered(const meta::CharacterData& cat) {
  if (!cat.enabled || cat.unlockType == ItemUnlockType::NotAvailable) return false;
  // A cat earned by progression gets a cell only once owned: the cell has no unlock icon or price
  // to show for that type.
  return cat.unlockType != ItemUnlockType::Progression || ShopManager::IsItemUnlocked(cat, false);
}

}  // namespace

void CharacterSelectPanel::Show(CharacterSlot& slot, Callback onClosed, const Callback& callback) {
  // The same place opened again keeps its cells. For another one, currentSlot is set first,
  // because GenerateItems reads it and does nothing without a place that has floor data.
  if (currentSlot.Get() != &slot) {
    currentSlot = slot;
    GenerateItems();
  }
  const meta::CharacterData* selected = slot.GetCharacterData();
  // Cells fresh from SetData carry no mark, so an empty place needs no pass here.
  if (selected != nullptr) {
    for (const Ref<CharacterIcon>& cell : listItems) cell->UpdateSelected(selected);
  }
  if (const meta::CharacterSlotData* item = slot.Data()) {
    // Progress counts toward the price: at a price of 5, a progress of 4 leaves the place
    // unavailable and 5 makes it available.
    isAvailable = IsUnlockAll() || ShopManager::GetProgression(*item) >= item->price;
  }
  // The cover follows the place's own unlocked state, not isAvailable, which steers only the
  // button's look.
  parts_.lockedBackground.SetActive(!slot.IsUnlocked());
  UpdateUnlockState(isAvailable);
  BottomPanel::Show(std::move(onClosed));
  if (selected != nullptr) {
    for (const Ref<CharacterIcon>& cell : listItems) {
      if (cell->Data()->id == selected->id) StartRoutine(FocusOn(*this, cell));
    }
  }
  if (callback) callback();
}

void CharacterSelectPanel::GenerateItems() {
  if (!currentSlot || currentSlot->GetFloorData() == nullptr) return;
  // The cells are children of the rows, so destroying the rows removes them too; both lists are
  // then cleared so that no old reference is left to walk over.
  for (const Ref<Node>& row : rows_) {
    if (row) row->Destroy();
  }
  rows_.clear();
  listItems.clear();
  for (meta::CharacterData* cat : ShopManager::GetListCharacterData()) {
    if (!IsOffered(*cat)) continue;
    // The size is read before the new cell is added, so a row starts at cells 0, 4, 8 and so on:
    // nine cats on offer make three rows, the last with one cell. Cats skipped above leave no gap.
    if (listItems.size() % kCellsPerRow == 0)
      rows_.emplace_back(parts_.rowTemplate(parts_.itemGroup));
    CharacterIcon& cell = parts_.cellTemplate(*rows_.back());
    cell.SetData(*cat);
    cell.onSelect = [this](meta::CharacterData& chosen) { OnSelectItem(chosen); };
    listItems.emplace_back(cell);
  }
}

void CharacterSelectPanel::UpdateUnlockState(bool available) {
  // An available place keeps the button as it is. For the others, a coin price is written here,
  // while the label for videos and daily rewards is left to UpdateProgression, which in turn
  // ignores coins.
  if (available || !currentSlot || currentSlot->Data() == nullptr) return;
  const meta::CharacterSlotData& item = *currentSlot->Data();
  parts_.unlockFace.SetColor(item.unlockType == ItemUnlockType::Ads);
  switch (item.unlockType) {
    case ItemUnlockType::Currency:
      parts_.buttonIcon.sprite = parts_.spriteCoin;
      parts_.buttonLabel.SetTextLocalized(fmt::format("{}", item.price));
      break;
    case ItemUnlockType::DailyReward:
      parts_.buttonIcon.sprite = parts_.spriteCalendar;
      break;
    case ItemUnlockType::Ads:
      parts_.buttonIcon.sprite = parts_.spriteVideo;
      break;
    default:
      break;
  }
  UpdateProgression();
}

void CharacterSelectPanel::UpdateProgression() {
  if (!currentSlot || currentSlot->Data() == nullptr) return;
  const meta::CharacterSlotData& item = *currentSlot->Data();
  if (item.unlockType != ItemUnlockType::Ads && item.unlockType != ItemUnlockType::DailyReward) {
    return;
  }
  parts_.buttonIcon.sprite =
      item.unlockType == ItemUnlockType::Ads ? parts_.spriteVideo : parts_.spriteCalendar;
  // A single video needs no counter, so this case goes first and has its own wording. Otherwise a
  // place with a price of 5 and a progress of 2 reads 2/5.
  if (item.unlockType == ItemUnlockType::Ads && item.price == 1) {
    parts_.buttonLabel.ChangeTranslationKey("button_unlock_general", false);
  } else if (isAvailable) {
    parts_.buttonLabel.ChangeTranslationKey("button_unlock", false);
  } else {
    parts_.buttonLabel.SetTextLocalized(
        fmt::format("{}/{}", ShopManager::GetProgression(item), item.price));
  }
}

void CharacterSelectPanel::OnUnlockClick() {
  if (!currentSlot || currentSlot->Data() == nullptr) return;
  const meta::CharacterSlotData& item = *currentSlot->Data();
  if (ShopManager::IsItemUnlocked(item, false)) return;
  // The answer goes to the place that asked, even if the panel has turned to another since.
  const Ref<CharacterSelectPanel> panel = *this;
  const Ref<CharacterSlot> place = *currentSlot;
  PayForItem(item, {.location = core::CurrencySpendLocation::building_character_unlock,
                    .reward = services::RewardType::slot_chracter_unlock,
                    .onUnlocked =
                        [panel, place] {
                          if (panel && place) panel->UnlockPlace(*place);
                        },
                    .onProgress =
                        [panel, place](int progress) {
                          if (panel && place) panel->OnPlaceVideoCounted(*place, progress);
                        }});
}

// A video of several watched for the place.
void CharacterSelectPanel::OnPlaceVideoCounted(CharacterSlot& place, int progress) {
  const meta::CharacterSlotData& item = *place.Data();
  // UpdateProgression draws from currentSlot, so it is called only while the panel still shows
  // this place. The video is logged either way.
  if (currentSlot.Get() == &place) UpdateProgression();
  services::AnalyticsManager::LogBuildingCharacterUnlock(RoomTitle(place), item.id,
                                                         ItemUnlockType::Ads, item.price, progress);
}

void CharacterSelectPanel::UnlockItem() {
  if (currentSlot) UnlockPlace(*currentSlot);
}

// Shared by the payment's answer and UnlockItem. The purchase is recorded first, then the place
// swaps its lock badge for the add badge if it is empty; the cover goes only if the panel still
// shows this place. The price is logged twice because the last argument is the progress: a place
// for 5 logs 5 of 5.
void CharacterSelectPanel::UnlockPlace(CharacterSlot& place) {
  if (place.Data() == nullptr) return;
  const meta::CharacterSlotData& item = *place.Data();
  ShopManager::UnlockItem(item, true);
  place.SetStateCharacterSlot(true);
  if (currentSlot.Get() == &place) parts_.lockedBackground.SetActive(false);
  core::SoundManager::PlaySound(parts_.sfxUnlockCharacterSlot);
  services::AnalyticsManager::LogBuildingCharacterUnlock(RoomTitle(place), item.id, item.unlockType,
                                                         item.price, item.price);
}

void CharacterSelectPanel::OnClickClose() {
  core::SoundManager::PlayClickSfx();
  Hide();
}

CharacterIcon* CharacterSelectPanel::FirstCell() const {
  return listItems.empty() ? nullptr : listItems.front().Get();
}

// Null for a cat without a cell, such as one that IsOffered left out.
CharacterIcon* CharacterSelectPanel::CellOf(const std::string& catId) const {
  for (const Ref<CharacterIcon>& cell : listItems) {
    if (cell && cell->Data()->id == catId) return cell.Get();
  }
  return nullptr;
}

// Takes one of three ways: a cat that lives nowhere goes straight in, one from the same floor
// moves or swaps at once, and one from another floor waits for the player's consent, with nothing
// changed until then.
void CharacterSelectPanel::OnSelectItem(meta::CharacterData& cat) {
  core::GameSystem::Log(cat.id + " selected", core::LogLevel::Error);
  if (!currentSlot) return;
  // This may be the current place itself, when its own cat is chosen again; that takes the
  // same-floor way and sets the same cat anew.
  CharacterSlot* otherSlot = FindOtherSlot(cat);
  if (otherSlot == nullptr) {
    ReplaceCharacter(cat);
    return;
  }
  if (otherSlot->floorId == currentSlot->floorId) {
    MoveOrSwap(cat, *otherSlot);
    return;
  }
  const Ref<CharacterSelectPanel> panel = *this;
  const Ref<CharacterSlot> other = *otherSlot;
  meta::CharacterData* chosen = &cat;
  PopupManager::ShowConfirmWithTranslation("cat_swap_confirm_title", "cat_swap_confirm_question",
                                           [panel, other, chosen] {
                                             if (panel && other) panel->MoveOrSwap(*chosen, *other);
                                           });
}

// Where the cat lives now: on each floor the first place that has it, the highest floor winning.
CharacterSlot* CharacterSelectPanel::FindOtherSlot(const meta::CharacterData& cat) const {
  const BuildingTower* tower = BuildingTower::Instance();
  if (tower == nullptr) return nullptr;
  CharacterSlot* found = nullptr;
  for (const Ref<BuildingFloor>& floor : tower->GetFloors()) {
    if (!floor) continue;
    for (const Ref<CharacterSlot>& place : floor->CharacterSlots()) {
      const meta::CharacterData* there = place ? place->GetCharacterData() : nullptr;
      // Cats are matched by skin, not by id, so two records that share a skin count as one cat
      // here.
      if (there == nullptr || there->skinName != cat.skinName) continue;
      found = place.Get();
      break;
    }
  }
  return found;
}

// The order matters, since each pass over the cells moves the mark. The cat that leaves loses its
// badge first, and the pass for the new cat comes last, so the mark stays on it. An empty place
// gives a null previous, which changes no badge.
void CharacterSelectPanel::ReplaceCharacter(meta::CharacterData& cat) {
  const meta::CharacterData* previous = currentSlot->GetCharacterData();
  if (previous != &cat) SetFloorNumberAndUpdateSelected(previous, "");
  currentSlot->SetCharacter(cat);
  SetFloorNumberAndUpdateSelected(&cat, currentSlot->floorId);
}

void CharacterSelectPanel::MoveOrSwap(meta::CharacterData& cat, CharacterSlot& otherSlot) {
  if (!currentSlot) return;
  // Read before SetCharacter below overwrites it. If A lives in the other place and B here,
  // choosing A puts B there and A here. A cat with no skin counts as an empty place, and the other
  // place is then left empty.
  meta::CharacterData* here = currentSlot->GetCharacterData();
  if (here == nullptr || here->skinName.empty()) {
    otherSlot.UnsetCharacter();
    // The other place has just been emptied, so this passes null: marks are cleared and badges
    // stay. The call at the end writes the moved cat's new floor.
    SetFloorNumberAndUpdateSelected(otherSlot.GetCharacterData(), "");
    currentSlot->SetCharacter(cat);
  } else {
    otherSlot.SetCharacter(*here);
    currentSlot->SetCharacter(cat);
    SetFloorNumberAndUpdateSelected(otherSlot.GetCharacterData(), otherSlot.floorId);
  }
  // Last on purpose, so that the mark ends on the cat of the current place.
  SetFloorNumberAndUpdateSelected(currentSlot->GetCharacterData(), currentSlot->floorId);
}

void CharacterSelectPanel::SetFloorNumberAndUpdateSelected(const meta::CharacterData* cat,
                                                           const std::string& floorId) {
  for (const Ref<CharacterIcon>& cell : listItems) {
    cell->UpdateSelected(cat);
    cell->SetFloorNumber(cat, floorId);
  }
}

std::string CharacterSelectPanel::RoomTitle(const CharacterSlot& place) {
  const meta::FloorData* floor = place.GetFloorData();
  return floor != nullptr ? floor->title : "";
}

// At the end of the frame in which the panel shows, the list brings the place's cat into its
// band, as the building screen brings a floor into view.
Routine CharacterSelectPanel::FocusOn(Ref<CharacterSelectPanel> panel, Ref<CharacterIcon> cell) {
  co_await EndOfFrame();
  // Both are tested after the wait, as the list may have been rebuilt during it.
  if (!panel || !cell) co_return;
  const float delta =
      FocusDelta(cell->GetNode(), panel->parts_.focusPointMax, panel->parts_.focusPointMin);
  if (delta == 0) co_return;
  ScrollView& scroll = panel->parts_.scrollRect;
  ScrollByPixels(scroll, delta, scroll.Range(), kFocusSeconds);
}

}  // namespace purrlo::screens
