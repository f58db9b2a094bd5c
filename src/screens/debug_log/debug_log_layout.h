#pragma once

#include "core/lifecycle/debug_manager.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// The developers' log viewer over every screen, and the manager that shows it in admin mode.
core::DebugManager& BuildDebugManager(Node& parent);

}  // namespace purrlo::screens
