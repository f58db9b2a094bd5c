#pragma once

#include <memory>

#include "engine/outside/attribution_provider.h"

namespace purrlo::engine {

// The one attribution of a run.
class Attribution {
 public:
  // LocalAttribution, unless another was put in.
  static AttributionProvider& Provider();
  static void Use(std::unique_ptr<AttributionProvider> provider);
};

}  // namespace purrlo::engine
