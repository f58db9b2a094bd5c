/*
 * Shows one cat on a button and passes a tap to the callback in OnClick. Until SetData gives it a
 * cat, taps do nothing and OnSkinSelected leaves it unselected.
 */
#include "screens/shop/skin_btn.h"

#include <cmath>
#include <string>

namespace purrlo::screens {

void SkinBtn::OnCreate() {
  parts_.button.OnClick.Listen(*this, [this](core::ButtonID) { OnSelectButtonClicked(); });
  SetSelected(false);
}

void SkinBtn::SetData(meta::CharacterData& character, bool isLeft) {
  skinData = &character;
  GetNode().SetName(std::string(isLeft ? kLeftPrefix : kRightPrefix) + character.id);
  parts_.preview.sprite = Sprite(character.previewImage);
  // The right cat looks the other way.
  Node& picture = parts_.preview.GetNode();
  const Vec2 scale = picture.Scale();
  // Negating the absolute value keeps repeated calls from flipping the picture back: 1 becomes -1,
  // and -1 stays -1.
  if (!isLeft) picture.SetScale(Vec2(-std::abs(scale.x), scale.y));
}

void SkinBtn::SetSelected(bool isSelected) {
  parts_.selectBackground.SetActive(isSelected);
  parts_.SelectImage.SetActive(isSelected);
  parts_.button.isInteractable = !isSelected;
}

void SkinBtn::OnSkinSelected(const core::ShopItemData& item) {
  SetSelected(skinData != nullptr && item.id == skinData->id);
}

void SkinBtn::OnSelectButtonClicked() {
  if (skinData != nullptr && OnClick) OnClick(*skinData);
}

}  // namespace purrlo::screens
