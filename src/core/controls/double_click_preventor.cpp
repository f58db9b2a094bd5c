/*
 * Switches the clicked control off and hands GameSystem a routine that switches it on again after
 * the set time.
 */
#include "core/controls/double_click_preventor.h"

#include "core/game_system.h"
#include "engine/scene/node.h"

namespace purrlo::core {

void DoubleClickPreventor::OnCreate() {
  plain_ = GetNode().Get<Button>();
  game_ = GetNode().Get<ButtonBase>();
}

void DoubleClickPreventor::OnActivate() {
  // Activation can come again, and a second subscription would run Block twice for one click.
  if (std::exchange(isListening_, true)) return;
  if (plain_) plain_->OnClick.Listen(*this, [this] { Block(*plain_); });
  if (game_) game_->OnClick.Listen(*this, [this](ButtonID) { Block(*game_); });
}

void DoubleClickPreventor::Block(Control& clicked) {
  clicked.isInteractable = false;
  // On the host, so that a button that its own click hid still comes back.
  GameSystem::Host(Restore(plain_.Get(), game_.Get(), duration_));
}

// Static and given its own refs, so that it needs nothing of the component once the wait begins.
Routine DoubleClickPreventor::Restore(Ref<Control> plain, Ref<Control> game, float seconds) {
  co_await RealSeconds(seconds);
  if (plain) plain->isInteractable = true;
  if (game) game->isInteractable = true;
}

}  // namespace purrlo::core
