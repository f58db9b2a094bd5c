/*
 * Flicks, drags, wheels and jumps through a long list that reuses a few cells for its rows. The
 * game is paused throughout, so all movement has to run on real time. Fill names each cell after
 * its row, and Shown reads those names back from the visible nodes to tell which rows are where.
 */
#include <gmock/gmock.h>

#include "driver/visible_nodes.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

// A list that fills a screen of the design size with rows 200 apart, in a paused game. Every tenth
// row is of another kind.
class Scrolling : public testing::Test {
 protected:
  Scrolling() {
    Time::SetScale(0);
    // Rows of 180 and this gap make the step of 200 that the sums below rely on. The list already
    // exists by now, hence the Reload.
    list.spacing = 20;
    list.Reload();
  }

  RecyclingList::Source Rows() {
    return {
        .count = [this] { return rows; },
        .length = [](int) { return 180.f; },
        .build = [this](Node& parent, int kind) -> Node& {
          Node& cell = parent.AddChild("Cell");
          cell.SetTag(std::to_string(kind));
          cell.Add<Button>().OnClick.Listen(cell, [this] { ++clicks; });
          return cell;
        },
        .fill =
            [](Node& cell, int row) {
              // The tag was set when the cell was built, so this fails if a cell is ever reused
              // for a row of the other kind.
              EXPECT_TRUE(cell.HasTag(row % 10 == 0 ? "1" : "0"));
              cell.SetName(std::to_string(row));
            },
        .kind = [](int row) { return row % 10 == 0 ? 1 : 0; },
    };
  }

  // The top edge of each row in sight.
  static std::map<int, int> Shown() {
    std::map<int, int> tops;
    for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
      // The view itself is visible too, and its name is not a number that stoi could read.
      if (node.name != "List") tops[std::stoi(node.name)] = std::lround(node.rect.min.y);
    }
    return tops;
  }

  // Declared before the engine and the list, whose callbacks read and change these two.
  int rows = 1000;
  int clicks = 0;
  TestEngine engine{{.device = {.screenSize = kDesignSize}}};
  ScrollView& view = AddScrollView(AddCanvas(Scenes::Current(), "Canvas"), "List", kVertical);
  RecyclingList& list = view.GetNode().Add<RecyclingList>(view, Rows());
};

TEST_F(Scrolling, AFlickCoastsToRestAndATapOnlyCatchesIt) {
  engine.Drag({500, 1500}, {500, 1000}, 0.1);
  engine.Wait(5);
  const float restingAt = view.Scrolled();
  // The finger covered just 500, so the rest is coasting.
  EXPECT_GT(restingAt, 1500);
  engine.Wait(1);
  EXPECT_EQ(view.Scrolled(), restingAt);

  engine.Drag({500, 1500}, {500, 1000}, 0.1);
  // Touches the list while it still coasts: that stops it where it is, and the button under the
  // finger must not click.
  engine.Tap({500, 1000});
  const float caughtAt = view.Scrolled();
  engine.Wait(1);
  EXPECT_EQ(view.Scrolled(), caughtAt);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Scrolling, ElasticEndsGiveAndSpringBackAndClampedOnesHold) {
  for (const auto ends : {ScrollView::Ends::Elastic, ScrollView::Ends::Clamped}) {
    view.ends = ends;
    // 1 is the start of the list, where Scrolled is 0, and 0 is its end.
    view.SetNormalizedPosition(1);
    engine.Drag({500, 500}, {500, 1000}, 0.1);
    if (ends == ScrollView::Ends::Elastic) {
      // Pulled 500 beyond the start, an elastic view follows only part of the way, while a clamped
      // one stays at 0.
      EXPECT_THAT(view.Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
    } else {
      EXPECT_EQ(view.Scrolled(), 0);
    }
    engine.Wait(1);
    EXPECT_EQ(view.NormalizedPosition(), 1);

    view.SetScrolled(view.Range() - 600);
    engine.Drag({500, 1500}, {500, 1000}, 0.1);
    // A long hitch while the list coasts towards its end must not leave it beyond that end.
    engine.Stall(0.4);
    engine.Wait(1);
    EXPECT_EQ(view.NormalizedPosition(), 0);
  }
}

TEST_F(Scrolling, TheWheelScrollsWithinTheEndsAndNothingScrollsALockedView) {
  // Already at the start, so turning up has no effect, nor may it be held against the turn down
  // that follows.
  engine.Wheel({500, 500}, 3);
  engine.Wheel({500, 500}, -2);
  engine.Step();
  const float scrolled = view.Scrolled();
  EXPECT_GT(scrolled, 200);

  view.isScrollable = false;
  engine.Wheel({500, 500}, -2);
  engine.Drag({500, 1500}, {500, 1000}, 0.1);
  EXPECT_EQ(view.Scrolled(), scrolled);
}

TEST_F(Scrolling, AFewCellsShowAnyRowsInTheirPlaces) {
  for (int row = 0; row < 990; row += 7) {
    // Half a step past the top of the row, which puts that top at -100. Rows then begin at -100,
    // 100 and so on up to 1900, which makes 11 on a screen 1920 high.
    list.JumpTo(row, 0.5f);
    const std::map<int, int> shown = Shown();
    ASSERT_EQ(shown.size(), 11u);
    for (const auto& [index, top] : shown) ASSERT_EQ(top, (index - row) * 200 - 100);
  }
  // Of 11 rows in sight, up to 10 are of the common kind and up to 2 of the other. Cells are not
  // shared between kinds, so 12 are enough.
  EXPECT_LE(view.Content().Children().size(), 12u);

  // Far beyond the last row, so the list stops with row 999 at the bottom edge.
  list.JumpTo(5000);
  EXPECT_EQ(Shown().at(999), 1920 - 180);

  // Neither list fills the screen, so a jump must not scroll it, even to a row that is not there.
  for (const int fewer : {3, 0}) {
    rows = fewer;
    list.Reload();
    list.JumpTo(2);
    EXPECT_EQ(std::ssize(Shown()), fewer);
    EXPECT_EQ(view.Scrolled(), 0);
  }
}

TEST_F(Scrolling, AnEasedScrollCompletesOnceWhetherItArrivesOrIsCutShort) {
  int completions = 0;
  // An offset of -0.25 stops a quarter step early: 40 * 200 - 50 = 7950, with the row's top at 50.
  // It is already there when the callback runs.
  list.ScrollTo(40, -0.25f, 0.2f, Ease::OutQuad, [&] {
    ++completions;
    EXPECT_EQ(Shown().at(40), 50);
  });
  engine.Wait(0.1);
  // Halfway through the time, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way.
  EXPECT_NEAR(view.Scrolled(), 0.75 * 7950, 1);
  engine.Wait(0.1);
  EXPECT_EQ(completions, 1);

  list.ScrollTo(10, 0, 1, Ease::Linear, [] { ADD_FAILURE() << "replaced by the next"; });
  list.ScrollTo(900, 0, 1, Ease::Linear, [&] { ++completions; });
  // The finger cuts the scroll to row 900 short, which still counts as its one completion.
  // Arriving would have meant about 180,000.
  engine.Drag({500, 1000}, {500, 1100}, 0.1);
  engine.Wait(2);
  EXPECT_EQ(completions, 2);
  EXPECT_LT(view.Scrolled(), 20'000);
}

}  // namespace
}  // namespace purrlo::test
