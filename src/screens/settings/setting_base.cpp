/*
 * Holds what the settings rows share: a label worded from the setting's name, the event that tells
 * of a change, and the log line for old and new values.
 */
#include "screens/settings/setting_base.h"

#include <cctype>

#include "engine/base/enum_names.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

std::string SettingBase::AddSpacesToSentence(std::string_view text) {
  std::string spaced;
  for (std::size_t index = 0; index < text.size(); ++index) {
    // isupper is undefined for negative values, which a plain char can hold, hence the cast.
    const auto letter = static_cast<unsigned char>(text[index]);
    // "TestSync" becomes "Test Sync", but each capital counts by itself, so "ShowGameUI" becomes
    // "Show Game U I".
    if (index > 0 && std::isupper(letter) && text[index - 1] != ' ') spaced += ' ';
    spaced += text[index];
  }
  // A name of nothing but blanks is no name.
  return spaced.find_first_not_of(' ') == std::string::npos ? std::string() : spaced;
}

void SettingBase::InvokeOnSettingChange(core::SettingName key) {
  core::GameSystem::Log("Invoke setting change key = " + std::string(NameOf(key)),
                        core::LogLevel::Error);
  OnSettingChanged.Raise(key);
}

void SettingBase::OnActivate() {
  if (!label) return;
  const auto* translated = label->GetNode().Get<services::LocalizedText>();
  // The translation owns the text of such a label, so the name must not overwrite it.
  if (translated != nullptr) return;
  label->SetText(AddSpacesToSentence(Name()));
}

std::string_view SettingBase::Name() const {
  return NameOf(key);
}

void SettingBase::LogChange(std::string_view oldValue, std::string_view newValue,
                            core::LogLevel level) const {
  core::GameSystem::Log(std::string(Name()) + " old value = " + std::string(oldValue) +
                            ", new value = " + std::string(newValue),
                        level);
}

}  // namespace purrlo::screens
