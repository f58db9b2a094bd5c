#pragma once

#include <string>

namespace purrlo::services {

// The languages of the game. The names are those of the translation tables, and the numbers are
// what the setting Language stores.
enum class LocalizedLanguage {
  English,
  Vietnamese,
  Spanish,
  Portuguese,
  German,
  Indonesian,
  Japanese,
  Korean,
  Chinese_simplified,
  Chinese_traditional,
};

constexpr int kLanguageCount = 10;

std::string LanguageName(LocalizedLanguage language);
// Whether the setting's number names a language at all.
bool IsLanguageIndex(int index);

}  // namespace purrlo::services
