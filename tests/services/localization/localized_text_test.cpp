/*
 * Checks the components that put a translation on a label: the plain text with its key, fallback
 * and prefix, the two that fill a placeholder, and the about text that is read from a file. Each
 * test makes a manager apply a language through OnLoadSuccess. Labels that exist by then are
 * refreshed, and those added later take the current language at once. The rules for placeholders
 * are also tried on FillPlaceholder alone.
 */
#include "services/localization/localized_text.h"

#include "engine/system/resources.h"
#include "services/localization/localization_fixture.h"
#include "services/localization/localized_about.h"
#include "services/localization/localized_format.h"

namespace purrlo::test {
namespace {

using enum LocalizedLanguage;
using services::LocalizedAbout;
using services::LocalizedFormat;
using services::LocalizedStringKey;

constexpr const char* kKorean = "Noto Sans CJK KR";
constexpr const char* kJapanese = "Noto Sans CJK JP";
constexpr const char* kHongKong = "Noto Sans CJK HK";

// Every font of it differs, so that a test sees which one a label took.
LocalizationManager::Setup DistinctFonts() {
  const auto cjk = Resources::Path(LocalizationManager::kCjkFontFile);
  LocalizationManager::Setup setup;
  // The second argument picks a face inside the font collection: face 1 is the Korean one, here
  // the default outline font, and face 4 the Hong Kong one, here the Japanese outline font. The
  // plain fonts keep their defaults, Quicksand and the Japanese face, which makes four different
  // names.
  setup.defaultFontOutline = Font(cjk, 1);
  setup.japaneseOutlineOffline.face = 4;
  return setup;
}

TEST_F(LocalizationTest, AFallbackTextKeepsTheDefaultFontUnlessTheLabelForcesIt) {
  auto& manager = AddManager(DistinctFonts());
  manager.OnLoadSuccess(Japanese);
  const struct {
    bool isOutlined;
    const char* languageFont;
    const char* defaultFont;
  } kCases[] = {{false, kJapanese, "Quicksand"}, {true, kHongKong, kKorean}};
  for (const auto& [isOutlined, languageFont, defaultFont] : kCases) {
    LocalizedText& translated = AddText("cat", isOutlined);
    EXPECT_EQ(translated.Text().GetFont().Name(), languageFont);

    // The Japanese table has no "food", so this label falls back to its own text and with it to
    // the default font.
    LocalizedText& untranslated = AddText("food", isOutlined);
    untranslated.fallbackText = "Food?";
    untranslated.UpdateLocalization();
    EXPECT_EQ(untranslated.Text().Text(), "Food?");
    EXPECT_EQ(untranslated.Text().GetFont().Name(), defaultFont);

    // A text set by hand takes the font of the language, and applying the language again must not
    // bring "Food?" back.
    untranslated.SetTextLocalized("Hi!");
    manager.OnLoadSuccess(Japanese);
    EXPECT_EQ(untranslated.Text().Text(), "Hi!");
    EXPECT_EQ(untranslated.Text().GetFont().Name(), languageFont);
  }
}

TEST_F(LocalizationTest, ChangingTheKeyShowsItsTranslationAfterThePrefix) {
  auto& manager = AddManager();
  manager.OnLoadSuccess(English);
  LocalizedText& label = AddText("cat");
  // Lines are counted first, so that just those added by the two calls are compared. The exact
  // match also shows that setting the same key again logs nothing.
  const std::size_t lines = engine.LogLines().size();

  label.ChangeTranslationKey("cat", false);
  // An unknown key is refused: the label keeps its old key and its old text.
  label.ChangeTranslationKey("missing", false);
  EXPECT_EQ(label.Key(), "cat");
  EXPECT_EQ(label.Text().Text(), "Cat");
  EXPECT_THAT(std::vector(engine.LogLines().begin() + lines, engine.LogLines().end()),
              testing::ElementsAre("Cannot find key = missing in key dictionary. Return null."));

  label.ChangeTranslationKey("food", "3 x ");
  EXPECT_EQ(label.Text().Text(), "3 x Food");
  // The new prefix is stored but not shown until the next refresh, which applying English again
  // brings about.
  label.SetPrefixString("> ");
  EXPECT_EQ(label.Text().Text(), "3 x Food");
  manager.OnLoadSuccess(English);
  EXPECT_EQ(label.Text().Text(), "> Food");
}

TEST_F(LocalizationTest, FormatsFillTheirPlaceholderAndSurviveABadOne) {
  AddManager().OnLoadSuccess(English);
  // The number is set after the label is made, so the text has to be refreshed by hand. Each
  // refresh must raise onTextUpdate exactly once, even for the broken format.
  const auto refreshed = [this](const char* key, int number) {
    auto& label = AddText<LocalizedFormat>(key);
    label.formatNumber = number;
    int updates = 0;
    label.onTextUpdate.Listen(label, [&updates] { ++updates; });
    label.UpdateLocalization();
    EXPECT_EQ(updates, 1) << key;
    return label.Text().Text();
  };
  EXPECT_EQ(refreshed("floor", 3), "Floor 3");
  EXPECT_EQ(refreshed("plain", 3), "No number");
  EXPECT_EQ(refreshed("bad", 3), "Oops {");

  auto& named = AddText<LocalizedStringKey>("named");
  // The argument is a key too: "cat" is translated to "Cat" before it is filled in. A key without
  // a translation leaves the placeholder standing.
  named.SetFormatString("cat");
  EXPECT_EQ(named.Text().Text(), "Next to Cat");
  named.SetFormatString("missing");
  EXPECT_EQ(named.Text().Text(), "Next to {0}");

  // Doubled braces stand for a single one, so "{{0}}" comes out as "{0}" and isn't filled. Another
  // index, an unclosed brace or a lone closing one spoils the whole format and gives nullopt,
  // while an empty format is valid and gives an empty text.
  const struct {
    const char* format;
    std::optional<std::string> filled;
  } kCases[] = {
      {"{0} and {0}", "7 and 7"}, {"{{0}} is {0}", "{0} is 7"}, {"{1}", std::nullopt},
      {"{0", std::nullopt},       {"a } b", std::nullopt},      {"", ""},
  };
  for (const auto& [format, filled] : kCases) {
    EXPECT_EQ(services::FillPlaceholder(format, "7"), filled) << format;
  }
}

TEST_F(LocalizationTest, TheAboutTextIsAFileAndStaysInALanguageWithoutOne) {
  assets.Write("text/About/English.txt", "Two hungry cats.");
  LocalizationManager::Setup setup;
  setup.languageData = {{.textFile = "text/About/English.txt", .language = English},
                        {.textFile = "text/About/missing.txt", .language = Korean}};
  auto& manager = AddManager(std::move(setup));
  manager.OnLoadSuccess(English);
  auto& about = AddText<LocalizedAbout>("");
  EXPECT_EQ(about.Text().Text(), "Two hungry cats.");

  // German has no entry at all, while Korean has one whose file doesn't exist. Both give nullopt,
  // and the label keeps its last text instead of going blank.
  for (const LocalizedLanguage language : {German, Korean}) {
    manager.OnLoadSuccess(language);
    EXPECT_EQ(manager.GetAboutUsTextAsset(), std::nullopt);
    EXPECT_EQ(about.Text().Text(), "Two hungry cats.");
  }
  EXPECT_FALSE(manager.GetLanguageSprite(German));
}

}  // namespace
}  // namespace purrlo::test
