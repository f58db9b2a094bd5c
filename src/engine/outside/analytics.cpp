/*
 * Keeps the run's analytics provider, and makes a LocalAnalytics when one is first asked for and
 * none is there.
 */
#include "engine/outside/analytics.h"

#include "engine/base/per_run.h"
#include "engine/outside/local_reports.h"

namespace purrlo::engine {
namespace {

PerRun<std::unique_ptr<AnalyticsProvider>> current;

}  // namespace

AnalyticsProvider& Analytics::Provider() {
  if (*current == nullptr) Use(std::make_unique<LocalAnalytics>());
  return **current;
}

void Analytics::Use(std::unique_ptr<AnalyticsProvider> provider) {
  *current = std::move(provider);
}

}  // namespace purrlo::engine
