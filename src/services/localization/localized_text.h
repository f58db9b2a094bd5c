#pragma once

#include <string>

#include "core/popups/text_face.h"
#include "engine/ui/translated_label.h"

namespace purrlo::services {

// The label of every translated text: the translation of its key in the current language, after
// an optional prefix, in the language's font, or in the outline font for an outlined label. A text
// that falls back keeps the default font, since the language's font may lack its letters.
class LocalizedText : public TranslatedLabel, public core::TextFace {
 public:
  LocalizedText(Label& label, std::string key, bool isOutlined = false)
      : TranslatedLabel(label, std::move(key)), isOutlined(isOutlined) {}

  Label& Text() const { return GetLabel(); }

  // The refresh: the translation or the fallback text, the font, the prefix, and then onTextUpdate.
  void UpdateTranslation(const std::string* translation) override;
  // Does nothing for the key that it has, unless forced, or for a key without translation.
  // Otherwise it shows the key's translation after the prefix, in the language's font from now on.
  void ChangeTranslationKey(const std::string& translationKey, bool forceChange);
  void ChangeTranslationKey(const std::string& translationKey, const std::string& prefixString);
  // Or a prefix that is a literal would be taken for the flag.
  void ChangeTranslationKey(const std::string& translationKey, const char* prefixString) {
    ChangeTranslationKey(translationKey, std::string(prefixString));
  }
  // It shows from the next refresh on.
  void SetPrefixString(std::string text) { prefix_ = std::move(text); }
  // A text as it stands in place of a translation, in the language's font from the next refresh.
  void SetTextLocalized(const std::string& textValue);

  void UpdateFont(bool print, bool forceUpdate);
  void UpdateFontDefault();
  void PrintTextUpdate(bool forcePrint) const;
  void ApplyPrefix();

  void ShowKey(const std::string& key) override { ChangeTranslationKey(key, false); }
  void ShowText(const std::string& text) override { SetTextLocalized(text); }

  bool printOnTextChange = false;
  Event<> onTextUpdate;
  bool isOutlined;

 protected:
  void OnActivate() override;
  void OnTextSetToFallback() override { UpdateFontDefault(); }
  // The translation or the fallback text, with no font and no prefix.
  void WriteTranslation(const std::string* translation);

 private:
  std::string Describe() const;

  std::string prefix_;
  // Set once a key or a text has been handed to it, and never cleared.
  bool forceUpdateFont_ = false;
  // Whether this refresh has chosen a font yet.
  bool isFontUpdated_ = false;
};

}  // namespace purrlo::services
