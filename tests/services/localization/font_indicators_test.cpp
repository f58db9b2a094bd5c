/*
 * Checks the two signs of a font download: the pop-up with its percentage, circle and texts, and
 * the text that appears when a download in the background drags on. The tests play the downloader
 * themselves, calling the pop-up directly and raising the manager's static start and end events,
 * so no font is fetched.
 */
#include "engine/system/time.h"
#include "screens/popups/download_general_layout.h"
#include "screens/popups/update_file_text_layout.h"
#include "services/localization/localization_fixture.h"

namespace purrlo::test {
namespace {

using enum LocalizedLanguage;

class FontIndicators : public LocalizationTest {
 protected:
  Label& Part(const char* name) { return *popup.GetNode().Find(name)->Get<Label>(); }
  Label& Title() {
    return popup.GetNode().GetAllBelow<services::LocalizedPopupDownloadGeneral>().at(0)->Text();
  }
  Image& Circle() { return *popup.GetNode().Find("Fill")->Get<Image>(); }

  // This body runs after the members below are built, so the manager and the pop-up both exist
  // when English is applied.
  FontIndicators() { manager.OnLoadSuccess(English); }

  LocalizationManager& manager = AddManager();
  services::DownloadPopupGeneral& popup = Spawn(screens::BuildDownloadPopupGeneral, popups);
};

TEST_F(FontIndicators, TheProgressIsInWholePercentsAndFillsTheCircle) {
  // The percentage is cut, not rounded: 0.999 is 99.9 percent and reads "99%", so "100%" is kept
  // for the end. The circle takes the exact fraction.
  const struct {
    float progress;
    const char* text;
  } kCases[] = {{0, "0%"}, {0.5f, "50%"}, {0.999f, "99%"}, {1, "100%"}};
  for (const auto& [progress, text] : kCases) {
    popup.SetProgress(progress);
    EXPECT_EQ(Part("Percentage").Text(), text);
    EXPECT_EQ(Circle().fill, progress);
  }
}

TEST_F(FontIndicators, EmptyTextsKeepTheTitleAndHideTheMessage) {
  // Half-way progress is set first, so that the "0%" further down proves a reset.
  popup.SetProgress(0.5f);
  popup.SetData("", "");
  popup.Show({}, {});
  EXPECT_EQ(Title().Text(), "Downloading");
  EXPECT_FALSE(popup.GetNode().Find("MessageRow")->IsActive());
  EXPECT_EQ(Part("Percentage").Text(), "0%");

  popup.SetData("Fonts", "For the menus");
  EXPECT_EQ(Title().Text(), "Fonts");
  EXPECT_EQ(Part("Message").Text(), "For the menus");
  EXPECT_TRUE(popup.GetNode().Find("MessageRow")->IsActive());
}

TEST_F(FontIndicators, TheTitleKeepsItsLanguageWhileThePopupIsUp) {
  int shown = 0;
  int closed = 0;
  popup.SetData("", "");
  popup.Show([&] { ++shown; }, [&] { ++closed; });
  engine.Wait(0.3);
  manager.OnLoadSuccess(German);
  EXPECT_EQ(Title().Text(), "Downloading");

  popup.Hide();
  // A second Hide while the pop-up is closing must not report the closing again, so closed stays
  // at 1.
  popup.Hide();
  engine.Wait(0.3);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  popup.Show({}, {});
  EXPECT_EQ(Title().Text(), "Wird geladen");
}

TEST_F(FontIndicators, TheBackgroundTextShowsOnlyWhenAFetchTakesOverThreeSeconds) {
  services::UpdateFileText& indicator = Spawn(screens::BuildUpdateFileText, canvas);
  const Node& text = *indicator.GetNode().Find("Text");
  // Game time stands still, as it does in a pause.
  Time::SetScale(0);
  // The checks fall at 0.25, 0.75 and so on, on either side of the limit but never on it: the long
  // fetch is still hidden at 2.75 and shown at 3.25.
  for (const double fetchSeconds : {1.0, 5.0}) {
    LocalizationManager::OnLoadingFontWithoutPopupStart.Raise();
    engine.Wait(0.25);
    for (int step = 0; 0.25 + 0.5 * step < fetchSeconds; ++step) {
      const double second = 0.25 + 0.5 * step;
      EXPECT_EQ(text.IsActive(), second > 3) << fetchSeconds << " s, at " << second;
      engine.Wait(0.5);
    }
    LocalizationManager::OnLoadingFontWithoutPopupEnd.Raise();
    EXPECT_FALSE(text.IsActive());
    // The short fetch ends after 1.25 seconds. Three more make 4.25, so a countdown left running
    // would show the text by now.
    engine.Wait(3);
    EXPECT_FALSE(text.IsActive());
  }
}

}  // namespace
}  // namespace purrlo::test
