/*
 * Looks the key up in the translations and writes the result, or the fallback text, into the
 * label. This happens on activation, on each refresh of the translations while it is followed, and
 * when the key changes.
 */
#include "engine/ui/translated_label.h"

#include "engine/text/translations.h"

namespace purrlo::engine {

void TranslatedLabel::SetKey(std::string key) {
  if (key == key_) return;
  key_ = std::move(key);
  UpdateLocalization();
}

void TranslatedLabel::UpdateLocalization() {
  UpdateTranslation(Translations::Find(key_));
}

void TranslatedLabel::UpdateTranslation(const std::string* translation) {
  label_->SetText(translation != nullptr ? *translation : fallbackText);
  if (translation == nullptr) OnTextSetToFallback();
}

// The language may have changed while it was inactive.
void TranslatedLabel::OnActivate() {
  Follow(Translations::OnRefresh, [this] { UpdateLocalization(); });
  UpdateLocalization();
}

}  // namespace purrlo::engine
