#pragma once

#include "core/popups/popup.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// The pop-up that ends the tower's introduction: the first decoration is built and the first cat
// has moved in, and songs bring the stars for the floors above. A happy cat and one button.
core::Popup& BuildTutorialEndingPopup(Node& parent);

}  // namespace purrlo::screens
