/*
 * Listens to the button from its start and acts on a tap only if the change of state succeeds.
 */
#include "screens/shop/select_skin_btn.h"

#include "core/states/states_manager.h"

namespace purrlo::screens {

void SelectSkinBtn::OnStart() {
  if (core::ButtonBase* button = btn_.Get()) {
    button->OnClick.Listen(*this, [this](core::ButtonID) { OnClicked(); });
  }
}

void SelectSkinBtn::OnClicked() {
  core::StatesManager* states = core::StatesManager::Instance();
  // On a refusal the picker stays shut and the button stays up for another tap.
  if (states == nullptr || !states->ChangeToSelectSkin()) return;
  if (openPanels_) openPanels_();
  if (Node* window = thisBtn_.Get()) window->SetActive(false);
}

}  // namespace purrlo::screens
