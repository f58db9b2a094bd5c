/*
 * Gives languages their enumerator names and checks stored numbers, taking 0 to 9 and refusing -1
 * or 10.
 */
#include "services/localization/localized_language.h"

#include "engine/base/enum_names.h"

namespace purrlo::services {

std::string LanguageName(LocalizedLanguage language) {
  return std::string(engine::NameOf(language));
}

bool IsLanguageIndex(int index) {
  return index >= 0 && index < kLanguageCount;
}

}  // namespace purrlo::services
