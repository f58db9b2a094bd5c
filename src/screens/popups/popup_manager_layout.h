#pragma once

#include "core/popups/popup_manager.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// The pop-up manager on a canvas of its own, above every screen, with the shared pop-ups.
core::PopupManager& BuildPopupManager(Node& parent);

}  // namespace purrlo::screens
