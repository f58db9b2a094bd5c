#include "screens/settings/language_names.h"

#include <array>

#include "engine/system/resources.h"
#include "services/localization/localization_manager.h"

namespace purrlo::screens {
namespace {

using services::LocalizedLanguage;

struct OwnWords {
  const char* name;
  // The face of the packaged CJK file, or none for a script of the game's own font.
  int cjkFace;
};

constexpr int kOwnFont = -1;

// In the order of the languages.
constexpr std::array<OwnWords, services::kLanguageCount> kOwnWords = {{
    {"English", kOwnFont},
    {"Tiếng Việt", kOwnFont},
    {"Español", kOwnFont},
    {"Português", kOwnFont},
    {"Deutsch", kOwnFont},
    {"Bahasa Indonesia", kOwnFont},
    {"日本語", 0},
    {"한국어", 1},
    {"简体中文", 2},
    {"繁體中文", 3},
}};

const OwnWords& WordsOf(LocalizedLanguage language) {
  const int index = static_cast<int>(language);
  return kOwnWords.at(services::IsLanguageIndex(index) ? index : 0);
}

}  // namespace

std::string OwnName(LocalizedLanguage language) {
  return WordsOf(language).name;
}

Font OwnNameFont(LocalizedLanguage language) {
  const int face = WordsOf(language).cjkFace;
  if (face == kOwnFont) return Font();
  return Font(Resources::Path(services::LocalizationManager::kCjkFontFile), face);
}

}  // namespace purrlo::screens
