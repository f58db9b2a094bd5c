/*
 * Checks that a button takes its width from its label plus a margin, held between two bounds, and
 * that a label too wide for the largest button has its type shrunk instead. The measuring happens
 * in an engine step, not in the call that adds the component, so tests step before they read a
 * width.
 */
#include <gmock/gmock.h>

#include "core/ui/flexible_size_ui.h"
#include "engine/draw/canvas.h"
#include "engine/scene/next_frame.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::FlexibleSizeUI;

// Buttons between 200 and 400 design pixels wide, 40 wider than their labels.
class FlexibleButtons : public testing::Test {
 protected:
  static constexpr FlexibleSizeUI::Sizes kSizes{.minSize = 200, .maxSize = 400, .margin = 40};

  // Its label is a plain box of the width given.
  FlexibleSizeUI& AddButton(std::string name, float labelWidth) {
    Node& button = canvas.AddChild(std::move(name));
    button.Rect().Place(anchor::kCenter, {0, 0}, {300, 120});
    Node& label = button.AddChild("Label");
    label.Rect().Place(anchor::kCenter, {0, 0}, {labelWidth, 60});
    return button.Add<FlexibleSizeUI>(label, kSizes);
  }

  static float Width(const FlexibleSizeUI& button) { return button.GetNode().Rect().Size().x; }

  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
};

TEST_F(FlexibleButtons, AButtonTakesItsLabelsWidthWithinItsBounds) {
  struct Case {
    float labelWidth;
    float buttonWidth;
  };
  // 100 + 40 = 140 is raised to 200, and 500 + 40 = 540 is cut to 400. The buttons start 300 wide:
  // 260.5 asks for 300.5, a change of 0.5 that is not applied, while 261.5 asks for 301.5 and gets
  // it.
  const Case cases[] = {{100, 200}, {250, 290}, {500, 400}, {260.5f, 300}, {261.5f, 301.5f}};
  for (const Case& label : cases) {
    FlexibleSizeUI& button = AddButton("Button", label.labelWidth);
    EXPECT_FALSE(button.isUpdated);
    engine.Step();
    EXPECT_TRUE(button.isUpdated);
    EXPECT_FLOAT_EQ(Width(button), label.buttonWidth) << label.labelWidth;
    EXPECT_FLOAT_EQ(button.Size(), label.buttonWidth);
    button.GetNode().Destroy();
  }
}

TEST_F(FlexibleButtons, ALabelTooLongForTheWidestButtonShrinksItsType) {
  Node& button = canvas.AddChild("Button");
  button.Rect().Place(anchor::kCenter, {0, 0}, {300, 120});
  Node& labelNode = button.AddChild("Label");
  labelNode.Rect().Place(anchor::kCenter, {0, 0}, {0, 60});
  auto& label = labelNode.Add<Label>("A label far too long for any button",
                                     TextStyle{.size = 48, .wraps = false});
  auto& fitter = labelNode.Add<FitToContent>(kHorizontal);
  engine.Step();
  // 360 is the widest button less its margin, 400 - 40. A narrower label would not need the
  // shrinking checked below.
  ASSERT_GT(labelNode.Rect().Size().x, 360);

  auto& flexible = button.Add<FlexibleSizeUI>(labelNode, kSizes);
  engine.Step();
  EXPECT_EQ(Width(flexible), 400);
  // Left on, the fitter would set the label back to the width of its text.
  EXPECT_FALSE(fitter.IsEnabled());
  EXPECT_EQ(labelNode.Rect().Size().x, 360);
  EXPECT_LT(label.ShownSize(), 48);
  EXPECT_GE(label.ShownSize(), flexible.autoSizeMinFontSize);

  // Shown again within a frame, as a screen is, it measures the label at its own size.
  label.SetText("Short");
  button.SetActive(false);
  // The first step shows the button again and undoes the shrinking. The second measures: the short
  // text plus 40 stays below 200, so the lower bound applies.
  CallNextFrame(canvas, [&] { button.SetActive(true); });
  engine.Step();
  EXPECT_TRUE(fitter.IsEnabled());
  EXPECT_EQ(label.Style().minSize, 0);
  engine.Step();
  EXPECT_EQ(Width(flexible), 200);
}

}  // namespace
}  // namespace purrlo::test
