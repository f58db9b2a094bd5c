#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/kit/look.h"

namespace purrlo::screens::kit {

// The room above and below the rows of an open list.
constexpr float kDropdownListPadding = 20;

struct DropdownLook {
  // The height of a row of the open list.
  float rowHeight = kSmallestControl;
  // Whether the options come with pictures, which the closed control keeps room for.
  bool hasPictures = false;
  // What a row and the closed control call an option: its text, unless told otherwise.
  std::function<std::string(const Dropdown::Option&)> nameOf;
  // The font that an option's name is drawn in, where it is not the game's own.
  std::function<Font(const Dropdown::Option&)> fontOf;
};

// The closed control shows the chosen option's picture, if it has one, and its name.
struct DropdownParts {
  Dropdown& dropdown;
  Label& caption;
  Image& picture;
};

// A paper box with a lilac arrow that opens a list of options below it, or above it where there
// is more room. A row of the list is named after its option's text, so that a finger can be sent
// to it whatever the row shows.
DropdownParts AddDropdown(Node& parent, std::string name, const DropdownLook& look = {});

}  // namespace purrlo::screens::kit
