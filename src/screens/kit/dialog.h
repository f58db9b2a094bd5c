#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/window.h"
#include "screens/kit/look.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens::kit {

// How wide a dialog's body is, between the paddings of the panel.
constexpr float kDialogBodyWidth = kDialogWidth - 2 * kDialogPadding;

struct DialogLook {
  std::string titleKey;
  float width = kDialogWidth;
};

// The parts of a pop-up window: a dimmed backdrop over the screen and a paper panel on it, whose
// body stacks its children from the top. The root starts inactive, as a closed pop-up is.
struct DialogParts {
  Node& root;
  Window& window;
  Node& panel;
  services::LocalizedText& title;
  Node& body;
  // Taps beside the panel.
  Button& backdrop;
};

DialogParts AddDialog(Node& parent, std::string name, const DialogLook& look);

// A row of buttons at the foot of a dialog's body.
Node& AddButtonRow(Node& body);

}  // namespace purrlo::screens::kit
