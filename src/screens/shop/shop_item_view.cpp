/*
 * Draws one shop cell from its item's data and turns the player's choices into events. SetData
 * keeps the item and runs UpdateView, which works out ownership and availability and passes on to
 * UpdateUnlockState. An item not owned goes further, through ShowLockedLook and UpdateProgression,
 * which choose the button's icon and label. UnlockItem records the unlock, redraws the cell as
 * owned and ends in OnSelected, so a new item is picked as well. Several helpers use the item
 * without a check and need SetData to have run first.
 */
#include "screens/shop/shop_item_view.h"

#include <fmt/format.h>

#include "core/badges/notification_count.h"
#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/shop/character_data.h"
#include "meta/shop/item_kinds.h"
#include "meta/shop/shop_manager.h"

namespace purrlo::screens {
namespace {

using core::ItemUnlockType;
using core::ListItemType;
using meta::ShopManager;

constexpr const char* kFreeKey = "free";
constexpr const char* kUnlockCatKey = "button_unlock";
constexpr const char* kUnlockKey = "button_unlock_general";

bool IsCharacter(const core::ShopItemData& item) {
  return item.itemType == ListItemType::Character;
}

// The word of the unlock button for an item whose video can be had now.
const char* UnlockKeyOf(const core::ShopItemData& item) {
  return IsCharacter(item) ? kUnlockCatKey : kUnlockKey;
}

}  // namespace

ShopItemView::ShopItemView(Parts parts) : parts_(std::move(parts)) {}

void ShopItemView::SetData(core::ShopItemData& item) {
  ItemBaseView::SetData(item);
  // The cell keeps a pointer, so the item must outlive its use here, and a price changed in
  // UpdateProgression changes in the shared record too.
  data_ = &item;
  const std::string id = item.id;
  GetNode().SetName(id);
  parts_.buttonUnlock.GetNode().SetName(std::string(kUnlockPrefix) + id);
  parts_.buttonSelect.GetNode().SetName(std::string(kChoosePrefix) + id);
  parts_.tryOn.SetName(std::string(kTryOnPrefix) + id);
  UpdateView();
}

// Asks ShopManager each time instead of reading isUnlocked, which is only as fresh as the last
// refresh or unlock.
bool ShopItemView::IsOwned() const {
  return data_ != nullptr &&
         ShopManager::IsItemUnlocked(*data_, data_->itemType == ListItemType::Decoration);
}

void ShopItemView::UpdateView() {
  if (data_ == nullptr) return;
  SetTitleText();
  isUnlocked = IsOwned();
  // Must be set before UpdateUnlockState, since the locked look reads it. With a price of 3,
  // progress 2 is not enough and progress 3 is; the setting makes any item available.
  isAvailable = core::SettingManager::GetBool(core::SettingName::UnlockAllItems) ||
                ShopManager::GetProgression(*data_) >= data_->price;
  parts_.previewImage.sprite = Sprite(data_->previewImage);
  parts_.previewLocked.sprite = Sprite(data_->previewLocked);
  // An image without a sprite would paint its whole rectangle.
  parts_.previewLocked.SetEnabled(!data_->previewLocked.empty());
  UpdateNotification();
  UpdateUnlockState(isUnlocked);
}

// A name that has a translation is shown in the player's language; a cat's name is its own.
void ShopItemView::SetTitleText() {
  if (!data_->localizedKey.empty()) {
    parts_.title.ChangeTranslationKey(data_->localizedKey, false);
  } else {
    parts_.title.SetTextLocalized(data_->title);
  }
}

void ShopItemView::UpdateNotification() {
  parts_.notification.SetActive(data_ != nullptr && ShopManager::CheckNotification(*data_));
}

void ShopItemView::ClearNotification() {
  // The badge serves as the flag: while it is off, the stored notification is left alone.
  if (!parts_.notification.IsActiveSelf()) return;
  core::NotificationCount::ClearNotification(ShopManager::GetNotificationType(*data_), data_->id);
  parts_.notification.SetActive(false);
  core::NotificationCount::UpdateAll();
}

void ShopItemView::UpdateUnlockState(bool owned) {
  parts_.buttonSelect.GetNode().SetActive(owned);
  parts_.buttonUnlock.GetNode().SetActive(!owned);
  parts_.iconLock.SetActive(!owned);
  parts_.previewImage.color = owned ? kWhite : parts_.colorLocked;
  // A free item shows no lock even before it is owned.
  const bool showsLock = !owned && data_->unlockType != ItemUnlockType::Free;
  for (const Ref<Node>& node : parts_.lockObjects) {
    if (node) node->SetActive(showsLock);
  }
  for (const Ref<core::SpriteStates>& state : parts_.lockingStates) {
    if (state) state->SetState(owned);
  }
  if (owned) {
    // A progression item may have left the picture partly filled, and an owned one must be whole.
    parts_.previewImage.fill = 1;
    return;
  }
  ShowLockedLook();
}

void ShopItemView::ShowLockedLook() {
  core::ButtonExtended& button = parts_.buttonUnlock;
  // An earlier look may have disabled the button, so the common state is restored before each type
  // changes what it needs.
  button.SetEnabled(true);
  if (parts_.unlockSprite != nullptr) parts_.unlockSprite->SetColor(false);
  parts_.buttonIcon.GetNode().SetActive(true);
  switch (data_->unlockType) {
    case ItemUnlockType::Free:
      parts_.buttonIcon.GetNode().SetActive(false);
      ShowLabelKey(kFreeKey);
      // A free item looks owned but for its button: this undoes the locked states, tint and icon
      // that UpdateUnlockState has just set.
      for (const Ref<core::SpriteStates>& state : parts_.lockingStates) {
        if (state) state->SetState(true);
      }
      parts_.previewImage.color = kWhite;
      parts_.iconLock.SetActive(false);
      break;
    case ItemUnlockType::Currency:
      parts_.buttonIcon.sprite = parts_.icons.coin;
      // This label stays, because UpdateProgression returns early for coins.
      ShowLabelText(fmt::format("{}", data_->price));
      break;
    case ItemUnlockType::Ads:
      parts_.buttonIcon.sprite = parts_.icons.video;
      ShowLabelKey(UnlockKeyOf(*data_));
      if (parts_.unlockSprite != nullptr) parts_.unlockSprite->SetColor(true);
      break;
    case ItemUnlockType::Progression:
      if (parts_.unlockSprite != nullptr) parts_.unlockSprite->SetColor(isAvailable);
      break;
    case ItemUnlockType::NotAvailable:
      button.SetEnabled(false);
      parts_.iconLock.SetActive(false);
      break;
    case ItemUnlockType::DailyReward:
      parts_.buttonIcon.sprite = parts_.icons.calendar;
      break;
    case ItemUnlockType::RoomReward:
      parts_.buttonIcon.sprite = parts_.icons.themeReward;
      break;
  }
  // Runs after the switch and has the last word on icon and label for the types that count
  // progress.
  UpdateProgression();
  // A refresh while a video is on its way keeps the button busy until the video answers.
  if (isLoading) ShowLoading(true);
}

void ShopItemView::UpdateProgression() {
  const ItemUnlockType type = data_->unlockType;
  if (type != ItemUnlockType::Ads && type != ItemUnlockType::Progression &&
      type != ItemUnlockType::DailyReward && type != ItemUnlockType::RoomReward) {
    return;
  }
  const int progress = ShopManager::GetProgression(*data_);
  switch (type) {
    case ItemUnlockType::DailyReward: {
      parts_.buttonIcon.sprite = parts_.icons.calendar;
      const int claimedDays = Preferences::GetInt(meta::DailyRewardManager::kClaimedDayKey);
      // The count must pass the price, not just reach it: with a price of 7, seven leaves the item
      // closed and eight opens it. At a price of 0, later refreshes find even progress 0
      // sufficient.
      if (claimedDays > data_->price) {
        data_->price = 0;
        isAvailable = true;
      }
      break;
    }
    case ItemUnlockType::Progression:
      // A price of nothing is a full bar, not a division by zero.
      parts_.previewImage.fill =
          data_->price > 0 ? static_cast<float>(progress) / static_cast<float>(data_->price) : 1;
      // Once the progress is complete, one video is still needed, so the icon changes from song to
      // video.
      parts_.buttonIcon.sprite = isAvailable ? parts_.icons.video : parts_.icons.song;
      break;
    case ItemUnlockType::RoomReward:
      parts_.buttonIcon.sprite = parts_.icons.themeReward;
      // IsOwned passes true for a decoration and this call passes false, so the two answers may
      // differ and a cell drawn as locked can still become available here.
      if (ShopManager::IsItemUnlocked(*data_, false)) {
        data_->price = 0;
        isAvailable = true;
      }
      break;
    default:
      parts_.buttonIcon.sprite = parts_.icons.video;
      break;
  }
  // A single step is shown as a word instead of "0/1". A price of 5 with progress 2 reads "2/5"
  // until the item is available.
  if (data_->price == 1) {
    ShowLabelKey(isAvailable ? UnlockKeyOf(*data_) : kUnlockKey);
  } else if (!isAvailable) {
    ShowLabelText(fmt::format("{}/{}", progress, data_->price));
  } else {
    ShowLabelKey(UnlockKeyOf(*data_));
  }
}

void ShopItemView::ShowLabelKey(const char* key) {
  parts_.buttonLabel.ChangeTranslationKey(key, false);
}

void ShopItemView::ShowLabelText(const std::string& text) {
  parts_.buttonLabel.SetTextLocalized(text);
}

void ShopItemView::OnSelectClick() {
  if (data_ == nullptr) return;
  if (data_->unlockType == ItemUnlockType::NotAvailable) {
    core::SoundManager::PlayClickSfx();
    return;
  }
  ClearNotification();
  PlayMeowSound();
  OnSelected();
}

void ShopItemView::OnSelected() {
  core::GameSystem::Log("Shop Item Selected: " + data_->id, core::LogLevel::Debug);
  // Listeners go first and may re-mark the whole page; an owned cell then marks itself, even if
  // none of them did.
  onSelectItem.Raise(*this);
  if (IsOwned()) {
    parts_.selectedUI.SetActive(true);
    parts_.buttonSelect.GetNode().SetActive(false);
  }
}

void ShopItemView::UnlockItem() {
  ClearNotification();
  // The unlock is recorded before the redraw and the events, because listeners and OnSelected ask
  // IsOwned again.
  ShopManager::UnlockItem(*data_, true);
  isUnlocked = true;
  UpdateUnlockState(true);
  onItemUnlock.Raise(*data_);
  OnSelected();
}

void ShopItemView::UpdateSelected(const core::ShopItemData* selected) {
  // A locked cell keeps its unlock button and never takes the mark here.
  if (data_ == nullptr || !IsOwned()) return;
  // Compared by id, so another record of the same item matches too.
  const bool isSelected = selected != nullptr && selected->id == data_->id;
  parts_.selectedUI.SetActive(isSelected);
  parts_.buttonSelect.GetNode().SetActive(!isSelected);
  for (const Ref<core::SpriteStates>& state : parts_.spriteStates) {
    if (state) state->SetState(isSelected);
  }
}

void ShopItemView::ShowLoading(bool loading) {
  // Remembered so that a refresh during the wait can put the loading look back.
  isLoading = loading;
  parts_.buttonUnlock.SetInteractable(!loading);
  parts_.buttonUnlock.SetEnabled(!loading);
  parts_.buttonIcon.GetNode().SetActive(!loading);
  parts_.iconLoading.SetActive(loading);
}

void ShopItemView::PlayMeowSound() const {
  const auto* cat = meta::AsCharacter(data_);
  // Silent for other kinds and for a cat without a sound, so callers need not check.
  if (cat != nullptr && !cat->sound.empty()) {
    core::SoundManager::PlaySound(AudioClip::Packaged(cat->sound));
  }
}

void ShopItemView::SetCompactMode(bool compact) {
  GetNode().SetScale(Vec2(compact ? parts_.itemScaleCompact : parts_.itemScaleDefault));
}

}  // namespace purrlo::screens
