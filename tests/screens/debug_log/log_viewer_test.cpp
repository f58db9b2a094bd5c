/*
 * Drives the log viewer as a player would, by settings, taps and logged lines, and reads back what
 * is on screen. The fixture builds the debug manager in a test engine's scene and finds the viewer
 * below it. Logged lines are looked for after an engine step, among the visible nodes or the
 * viewer's own labels.
 */
#include "screens/debug_log/log_viewer.h"

#include <gmock/gmock.h>

#include "core/settings/setting_manager.h"
#include "driver/visible_nodes.h"
#include "engine/scene/scenes.h"
#include "screens/debug_log/debug_log_layout.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using core::SettingName;
using testing::Contains;
using testing::Not;

class LogViewerScreen : public testing::Test {
 protected:
  LogViewerScreen() { core::LogRecorder::Start(); }

  bool IsShown() const { return viewer.IsActive(); }

  // The texts of the lines in sight, from the top.
  static std::vector<std::string> LinesInSight() {
    std::vector<std::string> texts;
    for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
      // Only lines starting with "meow" count, so a test's own lines must start so, and other
      // logged text cannot upset the exact comparisons.
      if (node.name == "Text" && node.text.starts_with("meow")) texts.push_back(node.text);
    }
    return texts;
  }

  // Whether the row that shows a line stands on a tint.
  bool IsTinted(std::string_view text) const {
    // Inactive labels are passed over, as one may still hold the same text.
    for (Label* label : viewer.GetAllBelow<Label>()) {
      Node& row = *label->GetNode().Parent();
      if (label->Text() == text && label->IsActive()) return row.Find("Tint")->IsActive();
    }
    throw std::runtime_error("no row shows " + std::string(text));
  }

  static void Apply(bool adminMode, bool showDebugLogs) {
    SettingManager::SetBool(SettingName::AdminMode, adminMode);
    SettingManager::SetBool(SettingName::ShowDebugLogs, showDebugLogs);
    SettingManager::ApplySettings();
  }

  // Declaration order matters: the engine comes first, the manager is spawned into the scene root,
  // and the viewer is found below the manager.
  TestEngine engine;
  core::DebugManager& manager = Spawn(screens::BuildDebugManager, Scenes::Root());
  Node& viewer = *manager.GetNode().Find("LogViewer");
};

TEST_F(LogViewerScreen, ShowsExactlyWhileBothSettingsAreOnAsLastApplied) {
  engine.Step();
  EXPECT_FALSE(IsShown());
  Apply(true, false);
  EXPECT_FALSE(IsShown());
  Apply(false, true);
  EXPECT_FALSE(IsShown());

  // ShowDebugLogs is still on from the last Apply, so both are now on, yet nothing shows until
  // they are applied.
  SettingManager::SetBool(SettingName::AdminMode, true);
  EXPECT_FALSE(IsShown());
  SettingManager::ApplySettings();
  EXPECT_TRUE(IsShown());

  engine.Tap("Close");
  EXPECT_FALSE(IsShown());
  Apply(true, true);
  EXPECT_TRUE(IsShown());
}

TEST_F(LogViewerScreen, FollowsTheNewestLinesAtTheBottomUntilCleared) {
  Apply(true, true);
  for (int i = 0; i < 100; ++i) Log::Info("meow {}", i);
  Log::Warning("meow, a warning that is long enough to take more than one line of the viewer");
  engine.Step();
  std::vector<std::string> shown = LinesInSight();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(),
            "meow, a warning that is long enough to take more than one line of the viewer");
  // With 101 lines logged, the oldest must have left the view.
  EXPECT_THAT(shown, Not(Contains("meow 0")));
  EXPECT_TRUE(IsTinted(shown.back()));
  EXPECT_FALSE(IsTinted("meow 99"));

  Log::Error("meow 100");
  engine.Step();
  EXPECT_EQ(LinesInSight().back(), "meow 100");
  EXPECT_TRUE(IsTinted("meow 100"));

  engine.Tap("Clear");
  // Logged with no step after the tap, this line must outlive the clearing.
  Log::Info("meow after");
  engine.Step();
  EXPECT_THAT(LinesInSight(), testing::ElementsAre("meow after"));
}

}  // namespace
}  // namespace purrlo::test
