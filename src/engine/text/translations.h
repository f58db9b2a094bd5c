#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace purrlo::engine {

// The texts of the current language: the flat table assets/text/<Language>.json.
class Translations {
 public:
  // Every active translated label follows this.
  static inline Event<> OnRefresh;

  // Empty until one is set, and then no key has a translation.
  static const std::string& Language();
  // Reads the language's table and refreshes the labels. Throws AssetError.
  static void SetLanguage(const std::string& language);

  // Null when the key has no translation. Valid until the language changes.
  static const std::string* Find(std::string_view key);
};

}  // namespace purrlo::engine
