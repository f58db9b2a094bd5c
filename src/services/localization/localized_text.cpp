/*
 * Writes a label's text, then its font, then its prefix, and this order matters. Writing clears
 * the font flag, and the first font chosen after that sets it, so a fallback text that took the
 * default font keeps it through the rest of the refresh. Once a key or text has been handed over
 * in code, the language's font is chosen regardless of the flag.
 */
#include "services/localization/localized_text.h"

#include "engine/text/translations.h"
#include "services/localization/localization_log.h"
#include "services/localization/localization_manager.h"

namespace purrlo::services {

using core::GameSystem;
using core::LogLevel;

void LocalizedText::OnActivate() {
  TranslatedLabel::OnActivate();
  Follow(LocalizationManager::OnResetLanguage, [this] { UpdateLocalization(); });
}

void LocalizedText::UpdateTranslation(const std::string* translation) {
  WriteTranslation(translation);
  UpdateFont(printOnTextChange, forceUpdateFont_);
  ApplyPrefix();
  onTextUpdate.Raise();
}

void LocalizedText::WriteTranslation(const std::string* translation) {
  // Cleared before the base call, because a fallback there sets it again through
  // UpdateFontDefault; cleared afterwards, UpdateFont would replace the default font.
  isFontUpdated_ = false;
  TranslatedLabel::UpdateTranslation(translation);
}

void LocalizedText::UpdateFont(bool print, bool forceUpdate) {
  const LocalizationManager* manager = LocalizationManager::Instance();
  if (!forceUpdate && !forceUpdateFont_ && (manager == nullptr || isFontUpdated_)) return;
  if (manager != nullptr) {
    // While the language's font has not come, the label keeps the font it has, yet still counts as
    // updated.
    if (const Font* font = manager->GetFont(isOutlined)) GetLabel().SetFont(*font);
  }
  isFontUpdated_ = true;
  PrintTextUpdate(print);
  if (forceUpdate) {
    GameSystem::Log(Describe() + " force update font " + GetLabel().GetFont().Name(),
                    LogLevel::Debug);
  }
}

void LocalizedText::UpdateFontDefault() {
  const LocalizationManager* manager = LocalizationManager::Instance();
  if (manager == nullptr || isFontUpdated_) return;
  GetLabel().SetFont(manager->GetDefaultFont(isOutlined));
  isFontUpdated_ = true;
  PrintTextUpdate(false);
}

void LocalizedText::PrintTextUpdate(bool forcePrint) const {
  if (forcePrint || printOnTextChange) {
    GameSystem::Log(Describe() + " just update text.", LogLevel::Debug);
  }
}

// Adds to whatever the label holds, so a second call would show the prefix twice; callers write
// the bare text first.
void LocalizedText::ApplyPrefix() {
  if (!prefix_.empty()) GetLabel().SetText(prefix_ + GetLabel().Text());
}

void LocalizedText::ChangeTranslationKey(const std::string& translationKey, bool forceChange) {
  if (translationKey == Key() && !forceChange) return;
  const std::string* translation = Translations::Find(translationKey);
  if (translation == nullptr) {
    GameSystem::Log("Cannot find key = " + translationKey + " in key dictionary. Return null.",
                    LogLevel::Error);
    return;
  }
  GameSystem::Log(GetNode().Name() + " change translation key to " + translationKey,
                  LogLevel::Debug);
  // Set before SetKey, so that a refresh started there already uses the language's font.
  forceUpdateFont_ = true;
  SetKey(translationKey);
  // Once more, so that the prefix shows also when the key was the same.
  WriteTranslation(Translations::Find(translationKey));
  ApplyPrefix();
}

void LocalizedText::ChangeTranslationKey(const std::string& translationKey,
                                         const std::string& prefixString) {
  SetPrefixString(prefixString);
  // Forced, so that a new prefix shows even when the key is the same.
  ChangeTranslationKey(translationKey, true);
}

void LocalizedText::SetTextLocalized(const std::string& textValue) {
  // The key goes first, so that the text set below has the last word over anything a change of key
  // writes.
  SetKey("");
  fallbackText = textValue;
  GetLabel().SetText(textValue);
  forceUpdateFont_ = true;
}

std::string LocalizedText::Describe() const {
  const Node* parent = GetNode().Parent();
  return (parent != nullptr ? parent->Name() : std::string()) + " " + GetNode().Name();
}

}  // namespace purrlo::services
