/*
 * Fills the "{0}" of a translated text. The base refresh runs first and writes the translation;
 * the label's finished text, prefix included, is then read back, filled and set again.
 */
#include "services/localization/localized_format.h"

#include "engine/text/translations.h"

namespace purrlo::services {
namespace {

constexpr std::string_view kPlaceholder = "{0}";

void FillLabel(Label& label, std::string_view value) {
  if (std::optional<std::string> filled = FillPlaceholder(label.Text(), value)) {
    label.SetText(std::move(*filled));
  }
}

}  // namespace

std::optional<std::string> FillPlaceholder(std::string_view format, std::string_view value) {
  std::string filled;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const std::string_view rest = format.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Adds one brace and steps over its twin, so "{{0}}" comes out as "{0}" and never takes the
      // value.
      filled += format[at++];
    } else if (rest.starts_with(kPlaceholder)) {
      filled += value;
      // One less than the placeholder's three characters, since the loop adds the last step
      // itself.
      at += kPlaceholder.size() - 1;
    } else if (format[at] == '{' || format[at] == '}') {
      return std::nullopt;
    } else {
      filled += format[at];
    }
  }
  return filled;
}

void LocalizedFormat::UpdateTranslation(const std::string* translation) {
  LocalizedText::UpdateTranslation(translation);
  FillLabel(Text(), std::to_string(formatNumber));
}

void LocalizedStringKey::UpdateTranslation(const std::string* translation) {
  LocalizedText::UpdateTranslation(translation);
  if (formatStringKey.empty()) return;
  const std::string* named = Translations::Find(formatStringKey);
  if (named != nullptr && !named->empty()) FillLabel(Text(), *named);
}

void LocalizedStringKey::SetFormatString(std::string format) {
  formatStringKey = std::move(format);
  // The label's own key has not changed, so the refresh is run by hand to bring in the new
  // argument.
  UpdateTranslation(Translations::Find(Key()));
}

}  // namespace purrlo::services
