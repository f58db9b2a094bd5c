/*
 * Holds one RewardContext per run, which callers read and write through a reference.
 */
#include "services/ads/reward_type.h"

#include "engine/base/per_run.h"

namespace purrlo::services {
namespace {

PerRun<RewardContext> current;

}  // namespace

RewardContext& RewardContext::Current() {
  return *current;
}

}  // namespace purrlo::services
