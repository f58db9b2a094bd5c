/*
 * Passes a click of the button on its node to onClick, together with the stored action.
 */
#include "devtools/action_button.h"

#include "engine/scene/node.h"

namespace purrlo::devtools {

void ActionButton::OnActivate() {
  if (button != nullptr) Follow(button->OnClick, [this](core::ButtonID) { OnClick(); });
}

void ActionButton::OnClick() {
  if (onClick) onClick(action);
}

}  // namespace purrlo::devtools
