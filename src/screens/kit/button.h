#pragma once

#include <string>

#include "core/controls/button_extended.h"
#include "engine/scene/node.h"
#include "screens/kit/look.h"

namespace purrlo::screens::kit {

struct ButtonLook {
  core::ButtonID id = core::ButtonID::None;
  // The node's name when the button has no id of its own, for scripts and tests.
  std::string name;
  std::string textKey;
  // A sprite shown to the left of the text, or alone.
  std::string icon;
  Tone tone = Tone::Go;
  Vec2 size{kButtonWidth, kButtonHeight};
};

// A raised, rounded button in the colour of its tone, with a white outlined word and the click.
core::ButtonExtended& AddButton(Node& parent, const ButtonLook& look);

Color ColorOf(Tone tone);

}  // namespace purrlo::screens::kit
