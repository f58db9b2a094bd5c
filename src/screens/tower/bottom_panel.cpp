#include "screens/tower/bottom_panel.h"

namespace purrlo::screens {

// Hidden until the building screen shows it.
void BottomPanel::OnCreate() {
  for (core::AnimatedUI* part : animatedUIs_) part->SetDisappear();
}

void BottomPanel::Show(Callback onClosed) {
  isAppeared_ = true;
  GetNode().SetActive(true);
  for (core::AnimatedUI* part : animatedUIs_) part->Appear();
  onDisappeared = std::move(onClosed);
  core::BackPressHandler::AddListener(*this, Lifetime(*this));
}

void BottomPanel::Hide(const Callback& onClosed) {
  isAppeared_ = false;
  if (onClosed) onClosed();
  for (core::AnimatedUI* part : animatedUIs_) part->SetDisappear();
  core::BackPressHandler::RemoveListener(*this);
}

void BottomPanel::Hide() {
  // A copy: the callback may show the panel again, which replaces it.
  Hide(Callback(onDisappeared));
}

bool BottomPanel::OnBackPress() {
  if (isInteractable) Hide();
  return false;
}

}  // namespace purrlo::screens
