#include "gameplay/bonus/bonus_coin_reward_manager.h"

#include "core/game_system.h"
#include "engine/base/random.h"

namespace purrlo::gameplay {

// From the game's own numbers, so that the same seed gives the same pattern.
BonusCoinRewardManager::PatternTemplate BonusCoinRewardManager::GetPatternTemplate() const {
  if (_patternTemplates.empty()) {
    core::GameSystem::Log("There is no active bonus coin pattern.", core::LogLevel::Error);
    return {};
  }
  return Random::ForGame().Pick(_patternTemplates);
}

}  // namespace purrlo::gameplay
