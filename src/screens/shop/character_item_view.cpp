/*
 * Shows a cat's cell either as the moving cat or as its pictures on a shadow, choosing anew at
 * each UpdateUnlockState; Action follows the last choice.
 */
#include "screens/shop/character_item_view.h"

#include "meta/shop/character_data.h"
#include "meta/shop/item_kinds.h"

namespace purrlo::screens {

using core::ItemUnlockType;

void CharacterItemView::UpdateUnlockState(bool isUnlocked) {
  ShopItemView::UpdateUnlockState(isUnlocked);
  const Parts& parts = GetParts();
  characterAnimation_->SetColor(isUnlocked ? kWhite : parts.colorLocked);

  const ItemUnlockType type = GetData()->unlockType;
  showAnimationPreview = true;
  if (type == ItemUnlockType::NotAvailable) showAnimationPreview = false;
  // A cat earned by progress moves once IsAvailable() holds; until then its picture stands in.
  if (type == ItemUnlockType::Progression) showAnimationPreview = IsAvailable();

  parts.previewImage.GetNode().SetActive(!showAnimationPreview);
  parts.previewLocked.GetNode().SetActive(!showAnimationPreview);
  shadow_->SetActive(!showAnimationPreview);
  characterAnimation_->GetNode().SetActive(showAnimationPreview);
  const auto* cat = meta::AsCharacter(GetData());
  // Null before a first skin is set, which counts as a different cat, so the first refresh dresses
  // it and starts the idle.
  const meta::CharacterData* worn = characterAnimation_->CatSkinData();
  // A refresh of the same cat leaves its breathing and its action where they are.
  if (cat != nullptr && (worn == nullptr || worn->id != cat->id) &&
      characterAnimation_->SetSkin(*cat)) {
    characterAnimation_->IdleStart();
  }
}

void CharacterItemView::Action() {
  if (showAnimationPreview) characterAnimation_->StartSingleAction();
}

}  // namespace purrlo::screens
