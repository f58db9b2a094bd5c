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
  // A text that stands as it is, never translated: the developer tools' words.
  std::string text;
  // A sprite shown to the left of the text, or alone.
  std::string icon;
  Tone tone = Tone::Go;
  Vec2 size{kButtonWidth, kButtonHeight};
};

constexpr Vec2 kMenuButtonSize{200, 184};
constexpr Vec2 kIconButtonSize{kSmallestControl + 12, kSmallestControl + 12};

// A raised, rounded button in the colour of its tone, with a white outlined word and the click.
core::ButtonExtended& AddButton(Node& parent, const ButtonLook& look);

// A square button of the home menu: a large icon on the face and its caption across the foot,
// white with an ink outline, as over a room.
core::ButtonExtended& AddMenuButton(Node& parent, const ButtonLook& look);

// A button of one icon alone, the smallest a finger takes: settings, pause, back.
core::ButtonExtended& AddIconButton(Node& parent, const ButtonLook& look);

Color ColorOf(Tone tone);

}  // namespace purrlo::screens::kit
