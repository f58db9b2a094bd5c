/*
 * Runs one cat's cell: SetData fills it from the cat's record, and the cell then goes from for
 * sale to owned to chosen. A finished payment ends in UnlockItem, which records the purchase and
 * hands the cat to onSelect, the same callback that a click on an owned cat reaches. The cell does
 * not mark itself: the panel answers through UpdateSelected and SetFloorNumber. Ownership is not
 * stored here but asked of ShopManager, and SetData has to come before the other calls.
 */
#include "screens/tower/character_icon.h"

#include <fmt/core.h>

#include "meta/shop/shop_manager.h"
#include "meta/tower/building_manager.h"
#include "screens/tower/item_payment.h"

namespace purrlo::screens {
namespace {

using core::ItemUnlockType;
using meta::ShopManager;

}  // namespace

void CharacterIcon::SetData(meta::CharacterData& cat) {
  // Set before the rest, because IsOwned below reads it and answers false while it is null.
  data = &cat;
  // For tests and the driver, as the shop's cells are named.
  GetNode().SetName(cat.id);
  parts_.button.GetNode().SetName("Choose:" + cat.id);
  parts_.buttonUnlock.GetNode().SetName("Unlock:" + cat.id);
  parts_.title.SetTextLocalized(cat.title);
  parts_.preview.sprite = Sprite(cat.previewImage);
  SetFloorNumber(meta::BuildingManager::GetCatFloor(cat.id));
  UpdateUnlockState(IsOwned());
}

// The developers' setting that unlocks everything counts too.
bool CharacterIcon::IsOwned() const {
  return data != nullptr && ShopManager::IsItemUnlocked(*data, false);
}

void CharacterIcon::SetFloorNumber(int floor) {
  parts_.floorBadge.SetActive(floor > 0);
  // Padded to two digits: 3 reads 03, the same text that the other overload cuts from "F03", and
  // 12 stays 12.
  if (floor > 0) parts_.floorNumber.SetText(fmt::format("{:02}", floor));
}

void CharacterIcon::SetFloorNumber(const meta::CharacterData* selected,
                                   const std::string& floorId) {
  // The panel calls this on every cell, so the cell of another cat drops only its flag and keeps
  // its badge, which still tells where that cat lives.
  if (selected == nullptr || data == nullptr || selected->id != data->id) {
    isSelected = false;
    return;
  }
  isSelected = true;
  parts_.floorBadge.SetActive(true);
  // An empty id has to leave here, since substr(1) throws on an empty string. The stored 0 is a
  // value for which the other overload hides the badge.
  if (floorId.empty()) {
    meta::BuildingManager::SetFloorNumberData(*data, 0);
    parts_.floorBadge.SetActive(false);
    return;
  }
  // "F03" is shown as 03 and stored as 3.
  const std::string number = floorId.substr(1);
  parts_.floorNumber.SetText(number);
  meta::BuildingManager::SetFloorNumberData(*data, std::stoi(number));
}

void CharacterIcon::UpdateUnlockState(bool owned) {
  parts_.buttonUnlock.GetNode().SetActive(!owned);
  parts_.lockedCover.SetActive(!owned);
  parts_.buttonFrame.SetEnabled(owned);
  parts_.button.GetNode().SetActive(owned);
  // The mark is off after this call, owned or not; UpdateSelected is what turns it on.
  parts_.selectedObject.SetActive(false);
  if (owned) return;
  parts_.unlockFace.SetColor(data->unlockType == ItemUnlockType::Ads);
  switch (data->unlockType) {
    case ItemUnlockType::Currency:
      parts_.buttonIcon.sprite = parts_.spriteCoin;
      ShowLabelText(fmt::format("{}", data->price));
      break;
    case ItemUnlockType::DailyReward:
      parts_.buttonIcon.sprite = parts_.spriteCalendar;
      break;
    case ItemUnlockType::Ads:
      parts_.buttonIcon.sprite = parts_.spriteVideo;
      // For videos the price is a count: with a price of 3 and one watched, the label reads 1/3.
      ShowLabelText(fmt::format("{}/{}", ShopManager::GetProgression(*data), data->price));
      break;
    default:
      break;
  }
}

void CharacterIcon::UpdateSelected(const meta::CharacterData* selected) {
  isSelected = selected != nullptr && data != nullptr && selected->id == data->id;
  // A cat for sale keeps its unlock button. For an owned one, either the choose button or the mark
  // shows, never both.
  if (!IsOwned()) return;
  parts_.button.GetNode().SetActive(!isSelected);
  parts_.selectedObject.SetActive(isSelected);
}

void CharacterIcon::UpdateProgression() {
  if (data->unlockType != ItemUnlockType::Ads) return;
  parts_.buttonIcon.sprite = parts_.spriteVideo;
  const int progress = ShopManager::GetProgression(*data);
  if (IsOwned() || progress >= data->price) {
    parts_.buttonLabel.ChangeTranslationKey("button_unlock", false);
    return;
  }
  ShowLabelText(fmt::format("{}/{}", progress, data->price));
}

void CharacterIcon::OnClick() {
  if (meta::BuildingManager* manager = meta::BuildingManager::Instance()) {
    manager->FinishIntroduceSelectedCharacter();
  }
  if (onSelect && data != nullptr) onSelect(*data);
}

void CharacterIcon::OnUnlockClick() {
  if (data == nullptr || ShopManager::IsItemUnlocked(*data, false)) return;
  const Ref<CharacterIcon> cell = *this;
  PayForItem(*data, {.location = core::CurrencySpendLocation::character_unlock,
                     .reward = services::RewardType::character_unlock_building,
                     .onUnlocked =
                         [cell] {
                           if (cell) cell->UnlockItem();
                         },
                     .onProgress =
                         [cell](int) {
                           if (cell) cell->UpdateProgression();
                         }});
}

// A cat bought here is chosen for the place at once.
void CharacterIcon::UnlockItem() {
  ShopManager::UnlockItem(*data, false);
  // This has to come before onSelect: it clears the mark, which the panel sets from inside that
  // callback.
  UpdateUnlockState(true);
  parts_.lockedCover.SetActive(false);
  if (onSelect) onSelect(*data);
}

void CharacterIcon::ShowLabelText(const std::string& text) {
  parts_.buttonLabel.SetTextLocalized(text);
}

}  // namespace purrlo::screens
