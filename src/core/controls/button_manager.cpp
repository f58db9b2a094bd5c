/*
 * Passes the clicks of the stored buttons, and those reported through PublicButtonClicked, to a
 * single gate in Accept. An accepted click closes the gate, raises OnButtonClicked and starts
 * Unlock, which opens the gate again after a wait.
 */
#include "core/controls/button_manager.h"

#include <fmt/core.h>

#include <utility>

#include "core/game_system.h"
#include "engine/base/enum_names.h"

namespace purrlo::core {

// Before the first activation the button is only stored, and OnActivate subscribes it along with
// the others.
void ButtonManager::Add(ButtonBase& button) {
  buttons_.emplace_back(button);
  if (isSubscribed_) {
    button.OnClick.Listen(*this, [this](ButtonID id) { Accept(id); });
  }
}

void ButtonManager::OnActivate() {
  if (std::exchange(isSubscribed_, true)) return;
  for (const Ref<ButtonBase>& button : buttons_) {
    if (button) button->OnClick.Listen(*this, [this](ButtonID id) { Accept(id); });
  }
}

bool ButtonManager::PublicButtonClicked(ButtonID id) {
  return Accept(id);
}

bool ButtonManager::Accept(ButtonID id) {
  if (isButtonClicked_) return false;
  GameSystem::Log(fmt::format("ID ={} clicked", NameOf(id)), LogLevel::Warning);
  // Closed before the event is raised, so that a listener that clicks again from inside it is
  // refused.
  isButtonClicked_ = true;
  OnButtonClicked.Raise(id);
  StartRoutine(Unlock(*this));
  return true;
}

void ButtonManager::ResetClicks() {
  isButtonClicked_ = false;
}

Routine ButtonManager::Unlock(Ref<ButtonManager> manager) {
  co_await RealSeconds(kTimeToResetClick);
  manager->isButtonClicked_ = false;
}

}  // namespace purrlo::core
