/*
 * Tests two kinds of star: one that swaps a single image's sprite by its state and can swell, and
 * one that switches between two child nodes and reports its index when touched. Both are placed in
 * the middle of a bare canvas, without a screen around them.
 */
#include "screens/kit/star_ui.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/system/time.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using screens::kit::Star;
using screens::kit::StarUI;

Node& AddPart(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Place(anchor::kCenter, {0, 0}, {200, 200});
  return node;
}

// A star placed at a scale of its own, in a paused game, since the result lights its stars over
// an advertisement's pause as well.
TEST(StarUI, ShowsItsStateAndSwellsBriefly) {
  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  Node& node = AddPart(canvas, "Star");
  node.SetScale(0.5f);
  Image& image = node.Add<Image>(Sprite());
  // Three different names, so that a comparison of sprites tells the states apart.
  const StarUI::Sprites sprites{.active = "props/star",
                                .inActiveUnselected = "props/star_empty",
                                .inActiveSelected = "props/star_broken"};
  StarUI& star = node.Add<StarUI>(image, sprites);
  engine.Step();
  // Game time stands still from here on, so the swelling below can finish only if it runs on real
  // time.
  Time::SetScale(0);

  star.SetSelected(true);
  EXPECT_EQ(image.sprite, sprites.inActiveSelected);
  star.SetActive(true);
  EXPECT_EQ(image.sprite, sprites.active);
  // An earned star looks the same whether selected or not.
  star.SetSelected(false);
  EXPECT_EQ(image.sprite, sprites.active);
  star.SetActive(false);
  EXPECT_EQ(image.sprite, sprites.inActiveUnselected);

  star.Zoom();
  engine.Wait(StarUI::kZoomSeconds);
  // The swelling multiplies the star's own scale and does not replace it. With a factor of 1.2 the
  // peak would be 0.5 * 1.2 = 0.6. It takes kZoomSeconds to get there and as long again to return
  // to 0.5.
  EXPECT_FLOAT_EQ(node.Scale().x, 0.5f * StarUI::kZoomScale);
  engine.Wait(StarUI::kZoomSeconds);
  EXPECT_FLOAT_EQ(node.Scale().x, 0.5f);
}

TEST(Star, ShowsOneOfItsLooksAndTellsItsIndexWhenTouched) {
  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  Node& node = AddPart(canvas, "Star");
  Node& lit = node.AddChild("Active");
  Node& unlit = node.AddChild("InActive");
  Star& star = node.Add<Star>(lit, unlit);
  std::vector<int> pressed;
  star.onPress.Listen(star, [&pressed](int index) { pressed.push_back(index); });
  star.SetIndex(3);

  star.SetState(true);
  EXPECT_TRUE(lit.IsActive());
  EXPECT_FALSE(unlit.IsActive());
  star.SetState(false);
  EXPECT_FALSE(lit.IsActive());
  EXPECT_TRUE(unlit.IsActive());

  // The point lies within the 200 by 200 square that AddPart centres on the canvas. The star shows
  // its unlit look at this moment, so it answers a touch in that state too.
  engine.Tap(Vec2(270, 480));
  EXPECT_THAT(pressed, testing::ElementsAre(3));
}

}  // namespace
}  // namespace purrlo::test
