// The pop-up that ends the tower's introduction.

#include <gmock/gmock.h>

#include "core/popups/popup_manager.h"
#include "screens/song_windows_fixture.h"

namespace purrlo::test {
namespace {

class TutorialEnding : public SongWindows {};

// The callback counts its runs, so the same number shows both that it waits for the pop-up and
// that it runs once.
TEST_F(TutorialEnding, RunsItsCallbackOnceShownAndTheOKClosesIt) {
  int shown = 0;
  core::PopupManager::ShowTutorialEnding([&shown] { ++shown; });
  engine.Wait(0.05);
  EXPECT_EQ(shown, 0) << "not before it has appeared";
  engine.Wait(core::Popup::kAppearSeconds);
  EXPECT_EQ(shown, 1);

  const core::Popup& popup = *core::PopupManager::Instance()->popups.tutorialEnding;
  EXPECT_TRUE(popup.IsVisible());
  engine.Tap("OK");
  // Closing takes kDisappearSeconds, so visibility is read just after that; the callback's count
  // must still be 1.
  engine.Wait(core::Popup::kDisappearSeconds + 0.05);
  EXPECT_FALSE(popup.IsVisible());
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace purrlo::test
