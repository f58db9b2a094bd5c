/*
 * Keeps a picked option apart from the stored one until it is saved. Init fills the list and
 * Reload sets both values from the store; a pick or a reset then moves _tempValue alone.
 * SaveTempSettingValueAsNewDefaultValue compares the two and writes to the store if they differ.
 */
#include "screens/settings/dropdown_settings.h"

#include <algorithm>

#include "core/settings/setting_manager.h"

namespace purrlo::screens {
namespace {

using core::SettingManager;

// A list of one option still opens as tall as one of two.
constexpr int kFewestRowsShown = 2;

}  // namespace

std::vector<Dropdown::Option> DropdownSettings::MakeOptions() const {
  std::vector<Dropdown::Option> options;
  for (const std::string& option : SettingManager::GetDropdownOptions(key)) {
    options.push_back({.text = option});
  }
  return options;
}

void DropdownSettings::Init() {
  if (!dropdown) return;
  std::vector<Dropdown::Option> options = MakeOptions();
  const int rows = std::max(kFewestRowsShown, static_cast<int>(options.size()));
  // With the default sizes, five options give 80 * 5 + 2 * 30 = 460, while one option or none
  // gives 220.
  dropdown->listHeight = itemSize * static_cast<float>(rows) + 2 * margin;
  dropdown->SetOptions(std::move(options));
  dropdown->OnChanged.Listen(*this, [this](int index) { OnValueChanged(index); });
  Reload();
}

int DropdownSettings::GetValue() const {
  return SettingManager::GetInt(key);
}

void DropdownSettings::OnValueChanged(int index) {
  _tempValue = index;
  if (_onSettingChanged) _onSettingChanged(index);
  UpdateCurrentValue(index);
}

void DropdownSettings::Reload() {
  _tempValue = GetValue();
  _savedValue = _tempValue;
  if (dropdown) dropdown->ChooseQuietly(_tempValue);
}

void DropdownSettings::ResetDefault() {
  if (retainOnReset || !dropdown) return;
  const int index = SettingManager::GetIntDefault(key);
  dropdown->ChooseQuietly(index);
  // Passes the default on as if it had been picked, so the listener hears it too; the store keeps
  // its value until the save.
  OnValueChanged(index);
}

bool DropdownSettings::SaveTempSettingValueAsNewDefaultValue() {
  if (_tempValue == _savedValue) return false;
  // Logged before _savedValue is overwritten, while the old value is still known. A second save
  // without a new pick returns false.
  LogChange(std::to_string(_savedValue), std::to_string(_tempValue), core::LogLevel::Debug);
  _savedValue = _tempValue;
  SettingManager::SetInt(key, _tempValue);
  InvokeOnSettingChange(key);
  return ResetSceneOnChange;
}

}  // namespace purrlo::screens
