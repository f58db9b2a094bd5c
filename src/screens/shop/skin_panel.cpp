/*
 * Rebuilds one side's grid of owned cats and carries a choice to the buttons, the shop and the cat
 * in the scene. Each rebuild goes through GenerateItemsWith, which drops the old buttons, makes
 * new ones, fits the bands to their number and marks the current cat after a delay. Buttons learn
 * of a choice through OnSkinSelected and set their own highlight.
 */
#include "screens/shop/skin_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/tweening.h"
#include "meta/shop/shop_manager.h"

namespace purrlo::screens {
namespace {

using meta::ShopManager;

// The shop tells of an unlock before it stores it, so the cat being unlocked counts as owned.
std::vector<meta::CharacterData*> OwnedCharacters(const core::ShopItemData* unlocking) {
  std::vector<meta::CharacterData*> owned;
  for (const auto& cat : ShopManager::Characters()) {
    // The type is compared as well as the id, so unlocking a food or a room adds no cat here.
    const bool isUnlocking =
        unlocking != nullptr && unlocking->itemType == cat->itemType && unlocking->id == cat->id;
    if (isUnlocking || ShopManager::IsItemUnlocked(*cat, false)) owned.push_back(cat.get());
  }
  return owned;
}

// A band's margins reach down from its parent's top edge: the bottom one sets its height.
void SetBandHeight(Node& band, float height) {
  Insets margins = band.Rect().Margins();
  // With a top margin of 40 and a height of 800, the bottom margin becomes -840.
  margins.bottom = -(margins.top + height);
  band.Rect().SetMargins(margins);
}

}  // namespace

void SkinPanel::OnCreate() {
  GenerateItems();
}

void SkinPanel::OnActivate() {
  Follow(ShopManager::OnItemUnlocked,
         [this](const core::ShopItemData& item) { GenerateItemsWith(&item); });
}

void SkinPanel::Show() {
  parts_.animated.Appear();
  GenerateItems();
}

void SkinPanel::Hide() {
  parts_.animated.SetDisappear();
}

void SkinPanel::ClearItems() {
  for (const Ref<SkinBtn>& button : listItems) {
    if (!button) continue;
    // Out of the grid at once; the node itself goes at the end of the frame.
    button->GetNode().SetActive(false);
    button->GetNode().Destroy();
  }
  listItems.clear();
}

void SkinPanel::GenerateItems() {
  GenerateItemsWith(nullptr);
}

void SkinPanel::GenerateItemsWith(const core::ShopItemData* unlocking) {
  ClearItems();
  const std::vector<meta::CharacterData*> characters = OwnedCharacters(unlocking);
  for (meta::CharacterData* character : characters) {
    SkinBtn& button = parts_.itemTemplate(parts_.itemGroup);
    button.GetNode().SetActive(true);
    OnSkinSelected.Listen(
        button, [&button](const core::ShopItemData& item) { button.OnSkinSelected(item); });
    button.OnClick = [this](meta::CharacterData& chosen) { SelectSkin(chosen); };
    button.SetData(*character, parts_.isLeft);
    listItems.emplace_back(button);
  }
  SetSize(static_cast<int>(characters.size()));
  parts_.scrollView.SetNormalizedPosition(0);
  tween::After(*this, kSelectDelaySeconds, [this] { MarkCurrentCharacter(); }).RealTime();
}

float SkinPanel::GridHeight(int characters) {
  // Five cats make 3 rows, so the height is 160 * 3 + 2 * 160 = 800; seven make 4 rows, cut to
  // 3.5, which gives 880. With no cats only the margins remain, 320.
  const float rows = std::ceil(static_cast<float>(characters) / kNumberColumn);
  return kItemSize * std::min(kMaxRow, rows) + 2 * kItemMargin;
}

void SkinPanel::SetSize(int characters) {
  const float height = GridHeight(characters);
  SetBandHeight(parts_.scrollView.GetNode(), height);
  SetBandHeight(parts_.background, height + kBackgroundPadding);
}

void SkinPanel::MarkCurrentCharacter() {
  parts_.scrollView.SetNormalizedPosition(1);
  if (const meta::CharacterData* current = ShopManager::GetCurrentCharacter(parts_.isLeft)) {
    OnSkinSelected.Raise(*current);
  }
}

void SkinPanel::SelectSkin(meta::CharacterData& character) {
  OnSkinSelected.Raise(character);
  ShopManager::SetCurrentCharacter(character, parts_.isLeft);
  // The choice is already marked and saved by now, so it holds even if the scene's cat is gone and
  // cannot be dressed.
  if (gameplay::CatSkinSetup* skin = catSkin_.Get()) skin->SetCatSkin(character, false);
}

}  // namespace purrlo::screens
