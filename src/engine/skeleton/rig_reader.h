#pragma once

#include <string>

#include "engine/skeleton/rig.h"

namespace purrlo::engine {

// Reads assets/rigs/NAME.json with all that it includes. Throws AssetError.
Rig ReadRig(const std::string& name);

}  // namespace purrlo::engine
