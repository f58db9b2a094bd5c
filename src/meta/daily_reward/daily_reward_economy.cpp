/*
 * Holds the run's one economy, a do-nothing base object until Use replaces it. Use destroys the
 * previous one, ending references from Current.
 */
#include "meta/daily_reward/daily_reward_economy.h"

#include "engine/base/per_run.h"

namespace purrlo::meta {
namespace {

struct State {
  std::unique_ptr<DailyRewardEconomy> economy = std::make_unique<DailyRewardEconomy>();
};
PerRun<State> state;

}  // namespace

DailyRewardEconomy& DailyRewardEconomy::Current() {
  return *state->economy;
}

void DailyRewardEconomy::Use(std::unique_ptr<DailyRewardEconomy> economy) {
  state->economy = std::move(economy);
}

}  // namespace purrlo::meta
