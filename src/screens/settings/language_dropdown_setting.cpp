/*
 * Runs the language row of the settings: it fills the dropdown with flags, passes a pick on to the
 * localization and stores the language once word comes back that it was applied. OnValueChanged
 * raises the change, while the write to the settings happens in OnNewLanguageAppliedInSetting. A
 * failed font load leads to ResetDefault instead. FlagOf turns an index into a sprite for both the
 * list and the current picture, so the order of the options and that of LocalizedLanguage must
 * agree.
 */
#include "screens/settings/language_dropdown_setting.h"

#include "core/settings/setting_manager.h"
#include "services/localization/language_events.h"
#include "services/localization/localization_manager.h"

namespace purrlo::screens {
namespace {

using core::GameSystem;
using core::LogLevel;
using core::SettingManager;
using services::LocalizationManager;
using services::LocalizedLanguage;

Sprite FlagOf(int index) {
  const LocalizationManager* manager = LocalizationManager::Instance();
  // With no manager, or an index outside the languages, the result is an empty sprite; the check
  // has to come before the cast below.
  if (manager == nullptr || !services::IsLanguageIndex(index)) return {};
  return manager->GetLanguageSprite(static_cast<LocalizedLanguage>(index));
}

}  // namespace

void LanguageDropdownSetting::OnActivate() {
  DropdownSettings::OnActivate();
  Follow(LocalizationManager::OnLoadFontAsyncFail, [this] { ResetDefault(); });
  Follow(LocalizationManager::OnNewLanguageAppliedInSetting,
         [this](int index) { OnNewLanguageAppliedInSetting(index); });
  ShowFlags();
}

void LanguageDropdownSetting::ShowFlags() {
  if (!dropdown) return;
  std::vector<Dropdown::Option> options = MakeOptions();
  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    Dropdown::Option& option = options[static_cast<std::size_t>(index)];
    option.picture = FlagOf(index);
    GameSystem::Log("Language " + option.text +
                        (option.picture ? " text set to null, added image" : " pic is null"),
                    LogLevel::Debug);
  }
  dropdown->SetOptions(std::move(options));
}

void LanguageDropdownSetting::OnValueChanged(int index) {
  DropdownSettings::OnValueChanged(index);
  services::LanguageEvents::OnLanguageChanged.Raise(index);
}

void LanguageDropdownSetting::UpdateCurrentValue(int index) {
  if (curOptionImage) curOptionImage->sprite = FlagOf(index);
}

void LanguageDropdownSetting::Reload() {
  DropdownSettings::Reload();
  UpdateCurrentValue(GetValue());
}

bool LanguageDropdownSetting::SaveTempSettingValueAsNewDefaultValue() {
  const LocalizationManager* manager = LocalizationManager::Instance();
  // Returning false here skips the base's save altogether and asks for no new scene.
  if (manager == nullptr || manager->GetFont(false) == nullptr) {
    GameSystem::Log("Null font", LogLevel::Error);
    return false;
  }
  return DropdownSettings::SaveTempSettingValueAsNewDefaultValue();
}

void LanguageDropdownSetting::OnNewLanguageAppliedInSetting(int index) {
  // Both values take the same index, so the row holds no unsaved difference from the language
  // stored below.
  _tempValue = index;
  _savedValue = index;
  SettingManager::SetInt(core::SettingName::Language, index);
  SettingManager::SaveAll();
  InvokeOnSettingChange(key);
}

void LanguageDropdownSetting::ResetDefaultWithoutNotify() {
  if (retainOnReset || !dropdown) return;
  dropdown->ChooseQuietly(SettingManager::GetIntDefault(key));
}

}  // namespace purrlo::screens
