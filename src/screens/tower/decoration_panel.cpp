// Scaffolding until the panel is built.
#include "screens/tower/decoration_panel.h"

namespace purrlo::screens {

void DecorationPanel::Show(DecorationSlot&, Callback onClosed, Callback callback) {
  BottomPanel::Show(std::move(onClosed));
  if (callback) callback();
}

void DecorationPanel::ClickClose() {
  HidePanel();
}

void DecorationPanel::HidePanel() {
  Hide();
}

ShopItemView* DecorationPanel::FirstCell() const {
  return nullptr;
}

}  // namespace purrlo::screens
