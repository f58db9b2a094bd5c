/*
 * Compares the game's own text tables with the English one: the same keys, no blank texts, the
 * same braces, and exactly one table for each language. The files are read straight from the
 * resources without a localization manager, so a failure points to the data.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/system/resources.h"
#include "services/localization/localized_language.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// The braces of a text: each "{0}", "{{" and "}}", and any brace on its own, which spoils a format.
std::multiset<std::string> BracesOf(const std::string& text) {
  // The order of the alternatives matters: doubled braces are tried first and single ones last, so
  // "{{0}} {1}" gives "{{", "}}" and "{1}". The multiset ignores positions but keeps counts, so a
  // translation may move a placeholder but not drop or double it.
  static const std::regex kBrace(R"(\{\{|\}\}|\{[^{}]*\}|[{}])");
  std::multiset<std::string> braces;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kBrace);
       match != std::sregex_iterator(); ++match) {
    braces.insert(match->str());
  }
  return braces;
}

Json ReadTexts(const std::filesystem::path& file) {
  // Stays a null value if the callback never comes, which the is_object checks of the test then
  // catch.
  Json texts;
  Resources::ReadJsonFile(file, [&texts](const Json& json) { texts = json; });
  return texts;
}

// A text added to the English table and forgotten in another, or a translation that lost its
// number, shows the player a key or a broken label.
TEST(TextFiles, EveryLanguageTranslatesEachEnglishTextWithItsPlaceholders) {
  const TestEngine engine;
  const Json english = ReadTexts(Resources::Path("text/English.json"));
  ASSERT_TRUE(english.is_object());
  ASSERT_FALSE(english.empty());

  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(Resources::Path("text"))) {
    if (entry.path().extension() != ".json") continue;
    files.insert(entry.path().stem().string());
    SCOPED_TRACE(entry.path().filename().string());
    const Json texts = ReadTexts(entry.path());
    ASSERT_TRUE(texts.is_object());

    std::vector<std::string> missing;
    for (const auto& [key, text] : english.items()) {
      if (!texts.contains(key)) missing.push_back(key);
    }
    EXPECT_THAT(missing, IsEmpty());
    std::vector<std::string> unknown;
    for (const auto& [key, text] : texts.items()) {
      if (!english.contains(key)) {
        // Set aside here, because english.at would throw for a key that English lacks.
        unknown.push_back(key);
        continue;
      }
      // Checked first, as get_ref throws when the value is not a string.
      ASSERT_TRUE(text.is_string()) << key;
      const auto& translation = text.get_ref<const std::string&>();
      const bool isBlank = translation.find_first_not_of(" \t\n") == std::string::npos;
      EXPECT_FALSE(isBlank) << key;
      EXPECT_EQ(BracesOf(translation), BracesOf(english.at(key).get<std::string>())) << key;
    }
    EXPECT_THAT(unknown, IsEmpty());
  }

  std::set<std::string> languages;
  for (int index = 0; index < services::kLanguageCount; ++index) {
    languages.insert(services::LanguageName(static_cast<services::LocalizedLanguage>(index)));
  }
  // Fails for a language without a file and for a file without a language. Both sides are sorted
  // sets, so comparing them in order is enough.
  EXPECT_THAT(files, ElementsAreArray(languages));
}

}  // namespace
}  // namespace purrlo::test
