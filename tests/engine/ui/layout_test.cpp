/*
 * Lays out rows, nested stacks and grids, then compares the boxes on screen, measured upwards from
 * the bottom left, with sums that can be done by hand. Layout is done by the next Step or, without
 * waiting for a frame, by ArrangeNow.
 */
#include <gmock/gmock.h>

#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/stack.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

// On a screen of the design size, so that pixels are design pixels.
class Layout : public testing::Test {
 protected:
  static Node& AddBox(Node& parent, Vec2 size) {
    Node& node = parent.AddChild("Box");
    node.Rect().Place(anchor::kBottomLeft, {0, 0}, size);
    return node;
  }

  TestEngine engine{{.device = {.screenSize = kDesignSize}}};
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
};

TEST_F(Layout, ARowSharesItsSpareWidthAndClosesUpOverHiddenItems) {
  Node& row = AddBox(canvas, {1000, 200});
  row.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = 20, .padding = Insets::All(10)});
  Node& fixed = AddBox(row, {100, 80});
  Node& flexible = AddBox(row, {0, 180});
  flexible.Add<StackItem>(StackItem::Options{.weight = 1});
  Node& badge = AddBox(row, {30, 30});
  badge.Add<StackItem>(StackItem::Options{.isIgnored = true});

  engine.Step();
  EXPECT_THAT(fixed.Rect().OnScreen(), Spans(10, 60, 110, 140));
  // The flexible item gets what is left: 1000 - 2 * 10 padding - 100 - 20 spacing = 860, from 130
  // to 990. The ignored badge takes neither width nor spacing and stays in its corner.
  EXPECT_THAT(flexible.Rect().OnScreen(), Spans(130, 10, 990, 190));
  EXPECT_THAT(badge.Rect().OnScreen(), Spans(0, 0, 30, 30));

  flexible.SetActive(false);
  engine.Step();
  // The hidden item's spacing goes with it, and with nobody left to take the spare width, the
  // fixed item is centred: (1000 - 100) / 2 = 450.
  EXPECT_THAT(fixed.Rect().OnScreen(), Spans(450, 60, 550, 140));
}

TEST_F(Layout, NestedStacksGrowWithWrappedTextInOnePass) {
  Node& dialog = AddBox(canvas, {500, 0});
  Node& body = dialog.AddChild("Body");
  auto& label = body.AddChild("Text").Add<Label>("Short", TextStyle{.size = 40});
  // From the inside out, so that the order of activation is the wrong one to lay out in.
  body.Add<Stack>(Stack::Options{.padding = Insets::All(50)});
  dialog.Add<Stack>(Stack::Options{.spacing = 10});
  dialog.Add<FitToContent>(kVertical);
  AddBox(dialog, {100, 100});
  engine.Step();
  // A line of 50 and two paddings of 50 make the body 150 high. With 10 of spacing and the box of
  // 100 that is 260.
  EXPECT_EQ(dialog.Rect().Size().y, 260);

  label.SetText("Two hungry cats are waiting for their supper to fall");
  // The text's height depends on how it wraps, so widths must be settled from the outside in
  // before heights add up from the inside out. Three lines of 50 give 250 + 10 + 100 = 360.
  Arranger::ArrangeNow(dialog);

  EXPECT_EQ(label.LineCount(), 3);
  EXPECT_FALSE(label.Overflows());
  EXPECT_EQ(dialog.Rect().Size().y, 360);
  EXPECT_THAT(label.GetNode().Rect().OnScreen(), Spans(50, 160, 450, 310));
}

TEST_F(Layout, AGridFillsRowByRowAndFitsItsLastPartRow) {
  Node& grid = AddBox(canvas, {400, 0});
  grid.Add<Grid>(Grid::Options{.columns = 3, .cellSize = {100, 50}, .spacing = {10, 20}});
  grid.Add<FitToContent>(kVertical);
  for (int i = 0; i < 5; ++i) grid.AddChild("Cell");

  engine.Step();

  // Three columns take 3 * 100 + 2 * 10 = 320 of 400, so the grid starts at 40. Its two rows make
  // it 2 * 50 + 20 = 120 high.
  EXPECT_THAT(grid.Children().front()->Rect().OnScreen(), Spans(40, 70, 140, 120));
  // The part row keeps to the columns and is not centred: the fifth cell stands in the second one,
  // at 40 + 110 = 150.
  EXPECT_THAT(grid.Children().back()->Rect().OnScreen(), Spans(150, 0, 250, 50));
}

}  // namespace
}  // namespace purrlo::test
