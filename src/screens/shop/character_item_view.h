#pragma once

#include "gameplay/cats/character_animation.h"
#include "screens/shop/shop_item_view.h"

namespace purrlo::screens {

// The cell of one cat in the shop: the cat itself, animated and tinted while it is not owned,
// in place of a flat picture; a cat that cannot be shown moving yet (not on offer, or still
// being earned) shows its picture on a shadow.
class CharacterItemView : public ShopItemView {
 public:
  CharacterItemView(Parts parts, gameplay::CharacterAnimation& characterAnimation, Node& shadow)
      : ShopItemView(std::move(parts)), characterAnimation_(characterAnimation), shadow_(shadow) {}

  void UpdateUnlockState(bool isUnlocked) override;
  // One idle action, when the cat shows; none while one runs.
  void Action();
  bool ShowsAnimationPreview() const { return showAnimationPreview; }
  gameplay::CharacterAnimation& Animation() const { return *characterAnimation_; }

 private:
  Ref<gameplay::CharacterAnimation> characterAnimation_;
  Ref<Node> shadow_;
  bool showAnimationPreview = false;
};

}  // namespace purrlo::screens
