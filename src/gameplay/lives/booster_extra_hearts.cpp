#include "gameplay/lives/booster_extra_hearts.h"

#include <algorithm>

#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"

namespace purrlo::gameplay {
namespace {

using core::GameState;
using core::GameSystem;
using core::SettingManager;
using core::SettingName;

}  // namespace

void BoosterExtraHearts::OnActivate() {
  Follow(core::StatesManager::OnGameStateChanged,
         [this](GameState state) { OnGameStateChanged(state); });
}

void BoosterExtraHearts::ActivateExtraHearts() {
  if (isActive) {
    GameSystem::Log("Extra heart already active", _warningLevel);
    return;
  }
  if (!lives_.add(EXTRA_HEARTS_COUNT)) {
    GameSystem::Log("Fail to add life", _warningLevel);
    return;
  }
  GameSystem::Log("Extra hearts activated", _debugLevel);
  isActive = true;
  SettingManager::SetBool(SettingName::BoosterExtraHeartActive, true);
  OnExtraHeartsBoosterActivated.Raise();
}

void BoosterExtraHearts::DisableExtraHearts() {
  if (!isActive) return;
  lives_.reset();
  GameSystem::Log("Extra hearts deactivated", _debugLevel);
  isActive = false;
  SettingManager::SetBool(SettingName::BoosterExtraHeartActive, false);
  OnExtraHeartsBoosterDeactivated.Raise();
}

void BoosterExtraHearts::SetupBoosterOnHome(GameState stateBeforeHome) {
  if (!KeepsOnHomeFrom(stateBeforeHome)) DisableExtraHearts();
}

void BoosterExtraHearts::OnApplicationQuit() {
  GameSystem::Log("On Application Quit, set booster extra hearts active = false",
                  core::LogLevel::Debug);
  SettingManager::SetBool(SettingName::BoosterExtraHeartActive, false);
}

void BoosterExtraHearts::OnGameStateChanged(GameState state) {
  if (std::ranges::find(extraHeartsDisabledStates, state) == extraHeartsDisabledStates.end()) {
    return;
  }
  if (state == GameState::Home) {
    const core::StatesManager* states = core::StatesManager::Instance();
    if (states != nullptr && KeepsOnHomeFrom(states->LASTSTATE())) return;
  }
  DisableExtraHearts();
}

bool BoosterExtraHearts::KeepsOnHomeFrom(GameState state) {
  return std::ranges::find(extraheartNotDisabledStatesOnHome, state) !=
         extraheartNotDisabledStatesOnHome.end();
}

}  // namespace purrlo::gameplay
