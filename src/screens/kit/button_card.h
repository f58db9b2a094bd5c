#pragma once

#include <string>

#include "engine/scene/node.h"
#include "screens/kit/look.h"

namespace purrlo::screens::kit {

// The size of a button on a card of buttons.
constexpr Vec2 kCardButtonSize{430, kButtonHeight};

struct ButtonCard {
  // Where the buttons go, two to a row.
  Node& grid;
  // Over the buttons, for the title's label; null for a card without a title.
  Node* title;
};

// A paper card of buttons in two columns in a column that a stack lays out, under a title where it
// has one, as tall as its rows.
ButtonCard AddButtonCard(Node& column, std::string name, int buttons, bool hasTitle);

}  // namespace purrlo::screens::kit
