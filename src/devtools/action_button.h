#pragma once

#include <functional>

#include "core/controls/button_base.h"
#include "devtools/character_action.h"
#include "engine/scene/node.h"
#include "services/localization/localized_text.h"

namespace purrlo::devtools {

// A button of the animation test, which hands its action on when it is clicked.
class ActionButton : public Component {
 public:
  explicit ActionButton(services::LocalizedText& label) : label(label) {}

  CharacterAction action = CharacterAction::IdleStart;
  // Shows the action's name.
  services::LocalizedText& label;
  std::function<void(CharacterAction)> onClick;

  void OnClick();

 private:
  void OnCreate() override { button = GetNode().Get<core::ButtonBase>(); }
  void OnActivate() override;

  core::ButtonBase* button = nullptr;
};

}  // namespace purrlo::devtools
