/*
 * Checks where FocusRow puts a scrolling list at once, where it comes to rest, and when it reports
 * its arrival. The fixture builds a vertical list of equal rows, so each expected position is a
 * multiple of the pitch, 220.
 */
#include "screens/songs/song_list_focus.h"

#include <gmock/gmock.h>

#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using screens::FocusRow;
using screens::kFocusSeconds;

constexpr float kRow = 200;
constexpr float kSpacing = 20;
constexpr float kPitch = kRow + kSpacing;

// Thirty rows on a screen of the design size, in a paused game: the focus runs in real time.
class SongListFocus : public testing::Test {
 protected:
  SongListFocus() {
    Time::SetScale(0);
    list.spacing = kSpacing;
    list.Reload();
  }

  // Only the lengths matter to the scroll position, so the rows are built empty and filled with
  // nothing.
  RecyclingList::Source Rows() {
    return {
        .count = [] { return 30; },
        .length = [](int) { return kRow; },
        .build = [](Node& parent, int) -> Node& { return parent.AddChild("Row"); },
        .fill = [](Node&, int) {},
    };
  }

  float Scrolled() const { return view.Scrolled(); }

  // The order of these members matters: the engine must exist before the view is added to its
  // scene, and the view before the list that uses it.
  TestEngine engine{{.device = {.screenSize = kDesignSize}}};
  ScrollView& view = AddScrollView(AddCanvas(Scenes::Current(), "Canvas"), "List", kVertical);
  RecyclingList& list = view.GetNode().Add<RecyclingList>(view, Rows());
};

TEST_F(SongListFocus, JumpsToFiveRowsBeforeAndEasesToAQuarterRowAboveTheSong) {
  const struct {
    int row;
    int jumpsTo;
  } cases[] = {{3, 0}, {12, 7}};
  // Row 12 jumps to row 7, at 1540; row 3 has no five rows before it, so it starts from 0.
  for (const auto& [row, jumpsTo] : cases) {
    SCOPED_TRACE(row);
    list.Reload();
    int focused = 0;
    FocusRow(list, row, [&focused] { ++focused; });
    EXPECT_FLOAT_EQ(Scrolled(), jumpsTo * kPitch);
    EXPECT_EQ(view.ends, ScrollView::Ends::Clamped);

    engine.Wait(kFocusSeconds / 2);
    EXPECT_GT(Scrolled(), jumpsTo * kPitch);
    EXPECT_EQ(focused, 0);
    // The extra 0.02 carries the clock past the end of the movement, so the callback has run.
    engine.Wait(kFocusSeconds / 2 + 0.02);
    // For row 12 this is 2640 - 55 = 2585, which leaves a strip of the row before in sight.
    EXPECT_FLOAT_EQ(Scrolled(), row * kPitch - kPitch / 4);
    EXPECT_EQ(focused, 1);
    // The ends give again once the frame of arrival is over.
    EXPECT_EQ(view.ends, ScrollView::Ends::Elastic);
  }
}

}  // namespace
}  // namespace purrlo::test
