#pragma once

#include <memory>

#include "engine/outside/analytics_provider.h"

namespace purrlo::engine {

// The one place that the events of a run go through.
class Analytics {
 public:
  // LocalAnalytics, unless another was put in.
  static AnalyticsProvider& Provider();
  static void Use(std::unique_ptr<AnalyticsProvider> provider);
};

}  // namespace purrlo::engine
