#include "devtools/gameplay_setting_panel.h"

#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/storage/preferences.h"

namespace purrlo::devtools {

void GameplaySettingPanel::Show() {
  DeveloperScreen::Show();
  if (settingScreen) settingScreen->Reload();
}

void GameplaySettingPanel::OnSaveClick() {
  Preferences::Save();
  core::SettingManager::ApplySettings();
  if (core::StatesManager* states = core::StatesManager::Instance()) states->ReloadScene();
}

void GameplaySettingPanel::GoBack() {
  core::StatesManager* states = core::StatesManager::Instance();
  if (states == nullptr || !states->ChangeToHome(false)) return;
  Hide();
  // Home is no place for the settings screen: it would stand over the menu with nothing to lead
  // back from it.
  if (settingScreen) settingScreen->Close();
}

bool GameplaySettingPanel::OnBackPress() {
  GoBack();
  return false;
}

}  // namespace purrlo::devtools
