/*
 * Adds a lock after each click and nodes that follow the enabled state. OnTap reports the click,
 * then closes isInteractable, and Restore opens it again later.
 */
#include "core/controls/button_extended.h"

#include "core/game_system.h"

namespace purrlo::core {

void ButtonExtended::SetEnabled(bool isEnabled) {
  ButtonBase::SetEnabled(isEnabled);
  isInteractable = isEnabled;
  for (Node* node : states_.onEnabledObjects) node->SetActive(isEnabled);
  for (Node* node : states_.onDisabledObjects) node->SetActive(!isEnabled);
}

void ButtonExtended::SetInteractable(bool interactable) {
  ButtonBase::SetEnabled(interactable);
  isInteractable = interactable;
}

void ButtonExtended::OnTap(const Pointer&) {
  InvokeOnClick();
  const float block = GetOptions().blockDuration;
  // Zero or less means no lock.
  if (block <= 0) return;
  isInteractable = false;
  // On the host, so that a button hidden by its own click still comes back.
  GameSystem::Host(Restore(*this, block));
}

Routine ButtonExtended::Restore(Ref<ButtonExtended> button, float seconds) {
  co_await RealSeconds(seconds);
  // The button may be gone or disabled after the wait, and a disabled one must stay closed.
  if (button && button->IsEnabled()) button->isInteractable = true;
}

}  // namespace purrlo::core
