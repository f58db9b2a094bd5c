/*
 * Checks how the manager applies a language, fetches the Chinese fonts, gives up on a slow or
 * broken download and returns to the default. A language reaches it by three roads: OnLoadSuccess
 * applies one at once, LoadFontOnStart takes the saved one, and LanguageEvents::OnLanguageChanged
 * brings a pick from the settings. What came of it is read from callbacks, static events, labels
 * and the server's count of hits. Downloads come from a live server on loopback, so tests wait for
 * a condition where its speed matters.
 */
#include "services/localization/localization_manager.h"

#include "core/settings/setting_manager.h"
#include "engine/net/asset_loader.h"
#include "engine/storage/preferences.h"
#include "engine/system/time.h"
#include "screens/popups/download_general_layout.h"
#include "services/localization/language_events.h"
#include "services/localization/localization_fixture.h"

namespace purrlo::test {
namespace {

using enum LocalizedLanguage;
using core::SettingManager;
using core::SettingName;
using testing::ElementsAre;

// The longest wait for something that depends on the server; WaitUntil returns sooner once its
// condition holds.
constexpr double kPatienceSeconds = 60;

// Null is a regular answer of GetFont, given for Chinese until its font has come.
std::string NameOf(const Font* font) {
  return font != nullptr ? font->Name() : "none";
}

void SaveLanguage(LocalizedLanguage language) {
  SettingManager::SetInt(SettingName::Language, static_cast<int>(language));
}

TEST_F(LocalizationTest, EachLanguageTakesItsPairOfFonts) {
  auto& manager = AddManager();
  LocalizedText& label = AddText("cat");
  const struct {
    LocalizedLanguage language;
    const char* text;
    const char* font;
  } kCases[] = {
      {German, "Katze", "Quicksand"},         {Vietnamese, "Vietnamese cat", "Quicksand"},
      {Japanese, "ねこ", "Noto Sans CJK JP"}, {Korean, "Korean cat", "Noto Sans CJK KR"},
      {English, "Cat", "Quicksand"},
  };
  // One label goes through all the rows, so each row also shows that the text of the one before is
  // replaced. English comes last and leaves Quicksand on the label for the Chinese check below.
  for (const auto& [language, text, font] : kCases) {
    manager.OnLoadSuccess(language);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), language);
    EXPECT_EQ(NameOf(manager.GetFont(false)), font);
    EXPECT_EQ(NameOf(manager.GetFont(true)), font);
    EXPECT_EQ(label.Text().Text(), text);
    EXPECT_EQ(label.Text().GetFont().Name(), font);
  }

  // Chinese before its fonts have come: the labels keep theirs.
  manager.OnLoadSuccess(Chinese_traditional);
  EXPECT_EQ(manager.GetFont(false), nullptr);
  EXPECT_EQ(label.Text().Text(), "Chinese_traditional cat");
  EXPECT_EQ(label.Text().GetFont().Name(), "Quicksand");
}

TEST_F(LocalizationTest, EveryScenePutsTheSavedLanguageOnWithoutAskingForFonts) {
  SaveLanguage(German);
  auto& manager = AddManager();
  LocalizedText& label = AddText("cat");
  // The event is static while the listener writes to a local of this test, so the listener is tied
  // to a scope of the test.
  const Scope listening;
  std::vector<bool> finished;
  LocalizationManager::OnLoadFontFinish.Listen(listening,
                                               [&](bool success) { finished.push_back(success); });

  std::vector<bool> heard;
  manager.LoadFontOnStart([&](bool success) { heard.push_back(success); }, {});
  // German needs no download, so the answer is there without a single step of the engine.
  EXPECT_THAT(heard, ElementsAre(true));
  EXPECT_THAT(finished, ElementsAre(true));
  EXPECT_EQ(label.Text().Text(), "Katze");

  manager.LoadFontOnStart([&](bool success) { heard.push_back(success); }, {});
  // The second call on the same manager is not answered: the list still holds one value.
  EXPECT_THAT(heard, ElementsAre(true));

  SaveLanguage(Japanese);
  Scenes::Register({.name = "Next", .build = [](Node&) {}});
  // Loading a scene is enough to make the manager read the saved language again. The second finish
  // event tells that it has, and the manager itself must outlive the change of scene.
  Scenes::Load("Next");
  EXPECT_TRUE(engine.WaitUntil([&] { return finished.size() == 2; }, 1));
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), Japanese);
  EXPECT_EQ(NameOf(manager.GetFont(false)), "Noto Sans CJK JP");
  EXPECT_EQ(server.Hits(kCjkPath), 0);
}

TEST_F(LocalizationTest, ChineseFontsComeOneAfterTheOtherAndBothAreUsed) {
  ServeCjkFonts();
  auto& manager = AddManager();
  const Scope listening;
  int starts = 0;
  int ends = 0;
  LocalizationManager::OnLoadingFontWithoutPopupStart.Listen(listening, [&] { ++starts; });
  LocalizationManager::OnLoadingFontWithoutPopupEnd.Listen(listening, [&] { ++ends; });

  std::vector<std::string> heard;
  manager.DownloadFont(
      static_cast<int>(Chinese_simplified),
      [&](bool success, bool timedOut) {
        heard.push_back(fmt::format("{} {} {}", success, timedOut, NameOf(manager.GetFont(true))));
      },
      {}, false);
  EXPECT_TRUE(heard.empty());
  ASSERT_TRUE(engine.WaitUntil([&] { return heard.size() == 2; }, kPatienceSeconds));

  // The callback comes once for each of the two fonts. At the first call the outline font is still
  // missing, which reads as "none"; at the second it is there.
  EXPECT_THAT(heard, ElementsAre("true false none", "true false Noto Sans CJK SC"));
  EXPECT_EQ(NameOf(manager.GetFont(false)), "Noto Sans CJK SC");
  EXPECT_EQ(starts, 1);
  // Two end events follow a single start, so a listener must bear an end without a start of its
  // own.
  EXPECT_EQ(ends, 2);
  // The outline font is in the same file, which is kept.
  EXPECT_EQ(server.Hits(kCjkPath), 1);
}

TEST_F(LocalizationTest, AFontThatTakesLongerThanTwentySecondsGivesUpTheLanguage) {
  // The server stops after 1000 bytes until LetThrough is called, so the font can't arrive before
  // the time runs out.
  ServeCjkFonts({.stallsAfter = 1000});
  SaveLanguage(Chinese_simplified);
  auto& manager = AddManager();
  LocalizedText& label = AddText("cat");
  const Scope listening;
  int failures = 0;
  LocalizationManager::OnLoadFontAsyncFail.Listen(listening, [&] { ++failures; });

  // Game time runs ten times as fast, so that its twenty seconds pass in two of the server's.
  Time::SetScale(10);
  std::vector<bool> heard;
  manager.LoadFontOnStart([&](bool success) { heard.push_back(success); }, {});
  // At ten times the speed, 1.95 seconds are 19.5 of game time, just short of the limit. The 0.1
  // seconds further down make it 20.5, just past it.
  engine.Wait(1.95);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Notice(), "");

  engine.Wait(0.1);
  EXPECT_THAT(heard, ElementsAre(false));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Notice(), "Error / Cannot load language. Reset to default.");
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), English);
  EXPECT_EQ(label.Text().Text(), "Cat");
  EXPECT_FALSE(Preferences::Has("Language"));

  // It comes after all: kept for the next time, but not used now.
  server.LetThrough(kCjkPath);
  // The late font calls back once more, again with false, so a caller must be ready to hear of the
  // failure twice.
  ASSERT_TRUE(engine.WaitUntil([&] { return heard.size() == 2; }, kPatienceSeconds));
  EXPECT_THAT(heard, ElementsAre(false, false));
  EXPECT_EQ(NameOf(manager.GetFont(false)), "Quicksand");
  // Applying the language now finds the font that came late; the single hit below shows that it
  // wasn't fetched again.
  manager.OnLoadSuccess(Chinese_simplified);
  EXPECT_EQ(NameOf(manager.GetFont(false)), "Noto Sans CJK SC");
  EXPECT_EQ(server.Hits(kCjkPath), 1);
}

class PickingInTheSettings : public LocalizationTest {
 protected:
  // Puts the pop-up where the manager finds it for a pick in the settings, and notes each index
  // that is applied. The members below are all built by the time this body runs.
  PickingInTheSettings() {
    core::PopupManager::Instance()->popups.downloadPopupGeneral = popup;
    LocalizationManager::OnNewLanguageAppliedInSetting.Listen(
        listening, [this](int index) { applied.push_back(index); });
  }

  std::string Percentage() const {
    return popup.GetNode().Find("Percentage")->Get<Label>()->Text();
  }

  LocalizationManager& manager = AddManager();
  services::DownloadPopupGeneral& popup = Spawn(screens::BuildDownloadPopupGeneral, popups);
  Scope listening;
  std::vector<int> applied;
};

TEST_F(PickingInTheSettings, ShowsTheDownloadAndThenSpeaksTheLanguage) {
  const std::size_t size = Resources::Read(LocalizationManager::kCjkFontFile).size();
  // Stopping half-way holds the display at "50%", a value that a free download could pass too fast
  // to be seen.
  ServeCjkFonts({.stallsAfter = size / 2});
  services::LanguageEvents::OnLanguageChanged.Raise(static_cast<int>(Chinese_traditional));
  EXPECT_TRUE(popup.IsVisible());
  EXPECT_TRUE(engine.WaitUntil([&] { return Percentage() == "50%"; }, kPatienceSeconds));

  server.LetThrough(kCjkPath);
  ASSERT_TRUE(engine.WaitUntil([&] { return applied.size() == 2; }, kPatienceSeconds));
  // The index is reported twice, in line with the two callbacks of a download.
  EXPECT_THAT(applied, ElementsAre(9, 9));
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), Chinese_traditional);
  EXPECT_EQ(NameOf(manager.GetFont(true)), "Noto Sans CJK TC");
  // The pop-up takes a moment to close after the second font.
  engine.Wait(0.3);
  EXPECT_FALSE(popup.IsVisible());
}

TEST_F(PickingInTheSettings, ABrokenDownloadIsNeverAppliedAndIsFetchedAgain) {
  // The request itself succeeds; it is the content that can't be used as a font.
  server.Serve(kCjkPath, {.body = "not a font"});
  services::LanguageEvents::OnLanguageChanged.Raise(static_cast<int>(Chinese_simplified));
  ASSERT_TRUE(engine.WaitUntil([&] { return !Notice().empty(); }, kPatienceSeconds));
  engine.Wait(0.3);
  EXPECT_TRUE(applied.empty());
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), English);
  EXPECT_FALSE(popup.IsVisible());

  ServeCjkFonts();
  services::LanguageEvents::OnLanguageChanged.Raise(static_cast<int>(Chinese_simplified));
  ASSERT_TRUE(engine.WaitUntil([&] { return applied.size() == 2; }, kPatienceSeconds));
  // A second hit means that the broken body wasn't kept as the font, or the second pick would have
  // been met without a request.
  EXPECT_EQ(server.Hits(kCjkPath), 2);
}

TEST_F(LocalizationTest, ResettingReturnsToTheDefaultLanguageAndForgetsTheSavedOne) {
  SaveLanguage(Japanese);
  auto& manager = AddManager();
  manager.LoadFontOnStart({}, {});
  LocalizedText& label = AddText("cat");
  // Japanese has to be on the label first, or the checks after the reset would prove nothing.
  ASSERT_EQ(label.Text().Text(), "ねこ");
  const Scope listening;
  int resets = 0;
  LocalizationManager::OnResetLanguage.Listen(listening, [&] { ++resets; });

  manager.ResetLanguageDefault();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), English);
  EXPECT_EQ(label.Text().Text(), "Cat");
  EXPECT_EQ(label.Text().GetFont().Name(), "Quicksand");
  // The saved entry is removed, not overwritten with the number of English.
  EXPECT_FALSE(Preferences::Has("Language"));
}

TEST_F(LocalizationTest, AStoredNumberThatNamesNoLanguageReadsAsTheDefault) {
  auto& manager = AddManager();
  // Languages are numbered from 0 to kLanguageCount - 1: -1 lies below that range, 10 and 42 above
  // it.
  for (const int stored : {-1, 10, 42}) {
    SettingManager::SetInt(SettingName::Language, stored);
    EXPECT_EQ(manager.ReadLanguageFromSettings(), English) << stored;
  }
  LocalizedText& label = AddText("cat");
  std::vector<bool> heard;
  // 42 is still stored at this point, and the start has to report success with it, in English.
  manager.LoadFontOnStart([&](bool success) { heard.push_back(success); }, {});
  EXPECT_THAT(heard, ElementsAre(true));
  EXPECT_EQ(label.Text().Text(), "Cat");
}

}  // namespace
}  // namespace purrlo::test
