/*
 * Keeps the run's attribution provider, made on first demand if none is there; Use destroys the
 * previous one, and references to it end.
 */
#include "engine/outside/attribution.h"

#include "engine/base/per_run.h"
#include "engine/outside/local_reports.h"

namespace purrlo::engine {
namespace {

PerRun<std::unique_ptr<AttributionProvider>> current;

}  // namespace

AttributionProvider& Attribution::Provider() {
  if (*current == nullptr) Use(std::make_unique<LocalAttribution>());
  return **current;
}

void Attribution::Use(std::unique_ptr<AttributionProvider> provider) {
  *current = std::move(provider);
}

}  // namespace purrlo::engine
