/*
 * Keeps one side's cat picture current: activation shows the cat that the shop names for that
 * side, and the shop's update event replaces it later.
 */
#include "screens/kit/cat_portrait.h"

#include "engine/scene/node.h"
#include "meta/shop/shop_manager.h"

namespace purrlo::screens::kit {

void CatPortrait::OnActivate() {
  Show(meta::ShopManager::GetCurrentCharacter(isLeft_));
  Follow(meta::ShopManager::OnCharacterUpdated,
         [this](const meta::CharacterData& cat, bool isLeft) {
           // The event comes for both sides, and the other side's cat must not replace this one.
           if (isLeft == isLeft_) Show(&cat);
         });
}

void CatPortrait::Show(const meta::CharacterData* cat) {
  Image* picture = picture_.Get();
  if (picture == nullptr) return;
  // No cat clears the picture, so that the one before doesn't linger.
  picture->sprite = cat != nullptr ? Sprite(cat->previewImage) : Sprite();
}

CatPortrait& AddCatPortrait(Node& parent, bool isLeft) {
  Node& node = parent.AddChild("CatPortrait");
  node.Rect().Fill();
  Image& picture = node.Add<Image>(Sprite());
  picture.keepsAspect = true;
  return node.Add<CatPortrait>(picture, isLeft);
}

}  // namespace purrlo::screens::kit
