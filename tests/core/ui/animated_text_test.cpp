/*
 * Checks how a label slides inside a box too narrow for it, how it rests when it fits, and what
 * hiding the box does to a slide under way. The fixture's references are built in declaration
 * order, each from the ones before, and sizes are set afterwards. Tests set a text, advance the
 * engine and read the label's horizontal offset.
 */
#include <gmock/gmock.h>

#include "core/ui/animated_text.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::AnimatedText;

// The label is 100 design pixels wider than its box. With the defaults it runs for
// (100 + 20) / 50 = 2.4 s each way.
class ScrollingText : public testing::Test {
 protected:
  static constexpr float kBoxWidth = 400;

  ScrollingText() {
    box.Rect().Place(anchor::kCenter, {0, 0}, {kBoxWidth, 80});
    label.GetNode().Rect().Place(anchor::kCenter, {0, 0}, {kBoxWidth + 100, 80});
  }

  float X() const { return label.GetNode().Rect().Offset().x; }

  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  Node& box = canvas.AddChild("Box");
  Label& label = box.AddChild("Label").Add<Label>("", TextStyle{});
  AnimatedText& text = box.Add<AnimatedText>(label, box);
};

TEST_F(ScrollingText, ALabelWiderThanItsBoxRunsBackAndForthWithoutPause) {
  text.SetText("A song with a very long name");
  engine.Step();
  EXPECT_EQ(label.GetNode().Rect().Pivot(), anchor::kLeft);
  EXPECT_EQ(label.Style().align, anchor::kLeft);

  // 2.4 s carries the label from 0 to -120, its 100 units of excess plus 20. The next 2.4 s bring
  // it to +20, so both ends of the text come 20 units clear of the box's edge.
  engine.Wait(2.4);
  EXPECT_NEAR(X(), -120, 0.01);
  engine.Wait(1.2);
  EXPECT_GT(X(), -120);
  engine.Wait(1.2);
  EXPECT_NEAR(X(), 20, 0.01);
  engine.Wait(0.5);
  EXPECT_LT(X(), 20);
}

TEST_F(ScrollingText, ALabelThatFitsTakesTheDefaultAlignmentAndStaysStill) {
  label.GetNode().Rect().SetWidth(kBoxWidth - 50);
  text.defaultAlignment = AnimatedText::Alignment::Right;
  text.SetText("Short");
  engine.Wait(1);
  EXPECT_EQ(label.GetNode().Rect().Anchors().min, anchor::kRight);
  EXPECT_EQ(label.Style().align, anchor::kRight);
  EXPECT_EQ(X(), 0);
}

TEST_F(ScrollingText, ATextSetWhileHiddenIsMeasuredWhenItShowsAndPausesWhenHidden) {
  box.SetActive(false);
  text.SetText("A song with a very long name");
  engine.Wait(1);
  EXPECT_EQ(X(), 0);

  box.SetActive(true);
  engine.Wait(1.2);
  const float halfway = X();
  EXPECT_LT(halfway, 0);
  box.SetActive(false);
  // If the slide ran on while hidden, these 5 s would outlast a whole round trip of 4.8 s and
  // leave another offset.
  engine.Wait(5);
  box.SetActive(true);
  EXPECT_EQ(X(), halfway);
  // It goes on from where it stopped, rather than measuring and starting again.
  engine.Step();
  EXPECT_LT(X(), halfway);
  EXPECT_GT(X(), halfway - 2);
}

}  // namespace
}  // namespace purrlo::test
