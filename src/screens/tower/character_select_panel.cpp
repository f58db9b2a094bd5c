// Scaffolding until the panel is built.
#include "screens/tower/character_select_panel.h"

namespace purrlo::screens {

void CharacterIcon::OnClick() {}

Node& CharacterIcon::UnlockButton() const {
  return GetNode();
}

void CharacterSelectPanel::Show(CharacterSlot&, Callback onClosed, Callback callback) {
  BottomPanel::Show(std::move(onClosed));
  if (callback) callback();
}

void CharacterSelectPanel::OnClickClose() {
  Hide();
}

CharacterIcon* CharacterSelectPanel::FirstCell() const {
  return nullptr;
}

}  // namespace purrlo::screens
