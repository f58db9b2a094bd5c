/*
 * Keeps a shown value beside the saved one: a tap changes the first, and a save writes it if the
 * two differ. Reload reads the setting and makes both equal again.
 */
#include "screens/settings/toggle_setting.h"

#include "core/settings/setting_manager.h"

namespace purrlo::screens {
namespace {

using core::SettingManager;

const char* Spelled(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void ToggleSetting::OnStart() {
  if (toggle) toggle->OnChanged.Listen(*this, [this](bool isOn) { OnValueChanged(isOn); });
  Reload();
}

void ToggleSetting::OnValueChanged(bool isOn) {
  ShowGroups(isOn);
  _tempValue = isOn;
  if (!IsAdminModeRow()) return;
  // With both values equal, a later save of this row finds no change to write and just returns
  // forceResetScene, now true.
  _savedValue = isOn;
  SettingManager::SetBool(key, isOn);
  forceResetScene = true;
}

void ToggleSetting::Reload() {
  const bool isOn = SettingManager::GetBool(key);
  if (toggle) toggle->SetOnQuietly(isOn);
  ShowGroups(isOn);
  _tempValue = isOn;
  _savedValue = isOn;
}

void ToggleSetting::ResetDefault() {
  if (retainOnReset || !toggle) return;
  // _tempValue is not set here: it follows through OnValueChanged when the toggle reports the
  // change. A default other than 1 means off.
  toggle->SetOn(SettingManager::GetIntDefault(key) == 1);
}

bool ToggleSetting::SaveTempSettingValueAsNewDefaultValue() {
  if (_tempValue == _savedValue) return forceResetScene;
  LogChange(Spelled(_savedValue), Spelled(_tempValue), core::LogLevel::Debug);
  _savedValue = _tempValue;
  SettingManager::SetBool(key, _tempValue);
  InvokeOnSettingChange(key);
  return ResetSceneOnChange || forceResetScene;
}

void ToggleSetting::ShowGroups(bool isOn) {
  if (groupOn) groupOn->SetActive(isOn);
  if (groupOff) groupOff->SetActive(!isOn);
}

}  // namespace purrlo::screens
