#include "screens/revive/revive_cats.h"

#include "meta/shop/shop_manager.h"

namespace purrlo::screens {

void ReviveCats::OnCreate() {
  window_->OnToggled.Listen(*this, [this](bool isOn) {
    if (isOn) Dress();
  });
}

void ReviveCats::Dress() {
  for (const bool isLeft : {true, false}) {
    gameplay::CharacterAnimation& cat = isLeft ? *left_ : *right_;
    const meta::CharacterData* character = meta::ShopManager::GetCurrentCharacter(isLeft);
    // Before the shop is read there is no cat to show.
    if (character == nullptr || !cat.SetSkin(*character)) continue;
    // Both face the middle, where the countdown runs.
    cat.SetDirection(isLeft ? 1 : -1);
    if (isLeft) {
      cat.CryLoudly();
    } else {
      cat.IdleStart();
    }
  }
}

}  // namespace purrlo::screens
