#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/localization/localized_text.h"

namespace purrlo::services {

// Puts `value` where the format has "{0}"; "{{" and "}}" stand for braces. None for a format that
// has any other placeholder or a brace on its own.
std::optional<std::string> FillPlaceholder(std::string_view format, std::string_view value);

// A translation with a number in it, such as "Floor {0}".
class LocalizedFormat : public LocalizedText {
 public:
  using LocalizedText::LocalizedText;

  // A translation that is no valid format shows as it stands.
  void UpdateTranslation(const std::string* translation) override;

  int formatNumber = 0;
};

// A translation that names another translated thing, such as the floor before this one.
class LocalizedStringKey : public LocalizedText {
 public:
  using LocalizedText::LocalizedText;

  // Unformatted while the second key is empty or has no translation.
  void UpdateTranslation(const std::string* translation) override;
  void SetFormatString(std::string format);

  // The key of the text that goes in the place of "{0}".
  std::string formatStringKey;
};

}  // namespace purrlo::services
