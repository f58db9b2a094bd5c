/*
 * Hands the environment to the analytics provider in OnStart; changing the field later passes
 * nothing on.
 */
#include "services/remote/initialize_services.h"

#include "engine/outside/analytics.h"

namespace purrlo::services {

void InitializeServices::OnStart() {
  Analytics::Provider().SetEnvironment(environment);
}

}  // namespace purrlo::services
