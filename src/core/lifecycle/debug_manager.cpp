/*
 * Reads both settings afresh at the start and at each change of the settings, and shows or hides
 * the log node to match.
 */
#include "core/lifecycle/debug_manager.h"

#include "core/settings/setting_manager.h"
#include "engine/scene/scenes.h"

namespace purrlo::core {

void DebugManager::LoadSettings() {
  const bool isShown = SettingManager::GetBool(SettingName::AdminMode) &&
                       SettingManager::GetBool(SettingName::ShowDebugLogs);
  if (debugLogs_) debugLogs_->SetActive(isShown);
}

void DebugManager::OnCreate() {
  // A node directly under the root is left as it is.
  if (GetNode().Parent() != &Scenes::Root()) Scenes::KeepAcrossLoads(GetNode());
}

void DebugManager::OnActivate() {
  Follow(SettingManager::OnSettingsChanged, [this] { LoadSettings(); });
}

}  // namespace purrlo::core
