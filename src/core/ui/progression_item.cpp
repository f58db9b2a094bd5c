/*
 * Turns an item's stored count into a share of its price and shows that share as the preview's
 * fill, a percentage and a locked picture. SetData must come first, since the other steps read the
 * item it keeps. IncreaseProgression then animates the share through SetProgress and reports the
 * result, and the caller goes on to Activate and SetUnlocked.
 */
#include "core/ui/progression_item.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/motion/tweening.h"

namespace purrlo::core {
namespace {

PerRun<std::unique_ptr<ProgressionStore>> store;

int StoredProgression(const ShopItemData& item) {
  return *store ? (*store)->GetProgression(item) : 0;
}

}  // namespace

ProgressionItem::ProgressionItem(const Parts& parts)
    : itemPreview_(parts.itemPreview),
      previewLocked_(parts.previewLocked),
      shineFx_(parts.shineFx),
      collected_(parts.collected),
      label_(parts.label) {}

void ProgressionItem::UseStore(std::unique_ptr<ProgressionStore> progressionStore) {
  *store = std::move(progressionStore);
}

void ProgressionItem::SetData(const ShopItemData& itemData) {
  itemData_ = itemData;
  itemPreview_->sprite = Sprite(itemData_.previewImage);
  previewLocked_->sprite = Sprite(itemData_.previewLocked);
  // Undoes what Activate and SetUnlocked did for an earlier item; SetProgress below settles the
  // locked picture.
  collected_->SetActive(false);
  shineFx_->SetActive(false);
  label_->GetNode().SetActive(true);
  SetProgress(Share(StoredProgression(itemData_)));
}

float ProgressionItem::Share(int count) const {
  // An item that costs nothing is earned from the start.
  if (itemData_.price <= 0) return 1;
  // Cast before dividing, as whole numbers would give 0 for all counts below the price.
  return static_cast<float>(count) / static_cast<float>(itemData_.price);
}

void ProgressionItem::SetProgress(float progress) {
  progress = std::clamp(progress, 0.f, 1.f);
  itemPreview_->fill = progress;
  // Rounded down, so that 0.996 reads 99% and not 100% while the item is still locked.
  label_->SetText(fmt::format("{}%", static_cast<int>(std::floor(progress * 100))));
  previewLocked_->GetNode().SetActive(progress < 1);
}

void ProgressionItem::IncreaseProgression(int amount, std::function<void(bool)> onComplete,
                                          TweenId tweenId) {
  // Read before the store is raised below, or the amount would count twice. At a price of 10, a
  // stored 7 and an amount of 2 run from 0.7 to 0.9 and report false; an amount of 4 ends at 1.1,
  // shown as 1, and reports true.
  const int old = StoredProgression(itemData_);
  const float end = Share(old + amount);
  tween::Value(*this, Share(old), end, kIncreaseSeconds,
               [this](float progress) { SetProgress(progress); })
      .Id(std::move(tweenId))
      .OnComplete([end, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(end >= 1);
      });
  if (*store) (*store)->SetProgression(itemData_, old + amount);
}

void ProgressionItem::Activate() {
  previewLocked_->GetNode().SetActive(false);
  label_->GetNode().SetActive(false);
  shineFx_->SetActive(true);
}

void ProgressionItem::SetUnlocked() {
  collected_->SetActive(true);
}

}  // namespace purrlo::core
