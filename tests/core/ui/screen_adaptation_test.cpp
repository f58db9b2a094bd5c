/*
 * Checks how a canvas adapts to the screen: its scale on different shapes, and the room a top bar
 * gives up to a banner. The banner tests record where the bar stands, add a follower, switch the
 * shared BannerState and compare. On-screen boxes are in pixels with y pointing up, so making room
 * lowers max.y.
 */
#include <gmock/gmock.h>

#include "core/ui/banner_state.h"
#include "core/ui/canvas_util.h"
#include "core/ui/rect_transform_with_banner.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::BannerState;
using core::CanvasUtil;
using core::RectTransformProperty;
using core::RectTransformWithBanner;

TEST(ScreenAdaptation, TallPhonesKeepTheWidthAndTabletsShrinkTheListedObjects) {
  struct Case {
    Vec2 screen;
    float ratioScale;
    float scaleFactor;
    float objectScale;
  };
  // The ratio scale is the screen's height over width, divided by that of the 1080 x 1920 design:
  // 1.333 / 1.778 = 0.75 for the tablet. The scale factor is canvas units to a pixel, there 1920 /
  // 2048 = 0.9375, as the height decides. Listed objects take the ratio but never more than 1, so
  // 1.21875 leaves them at 1.
  const Case cases[] = {
      {{1080, 2340}, 1.21875f, 1, 1},
      {{1536, 2048}, 0.75f, 0.9375f, 0.75f},
      {{1080, 1920}, 1, 1, 1},
  };
  for (const Case& screen : cases) {
    TestEngine engine{{.device = {.screenSize = screen.screen}}};
    Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
    Node& logo = canvas.AddChild("Logo");
    auto& util = canvas.Add<CanvasUtil>(std::vector<Ref<Node>>{logo});

    SCOPED_TRACE(testing::PrintToString(screen.screen));
    EXPECT_FLOAT_EQ(util.RatioScale(), screen.ratioScale);
    EXPECT_FLOAT_EQ(util.ScaleFactor(), screen.scaleFactor);
    EXPECT_FLOAT_EQ(logo.Scale().x, screen.objectScale);
  }
}

// A top bar on a phone twice the design size, so that a canvas unit is two pixels. The banner
// takes 150 canvas units.
class BannerRoom : public testing::Test {
 protected:
  static constexpr float kBanner = 150;

  BannerRoom() {
    canvas.Add<CanvasUtil>();
    bar.Rect().SetAnchors({{0, 0.9f}, {1, 1}}).SetMargins({.top = 10, .bottom = 20});
    BannerState::SetExtraTopOffset(kBanner);
    unmoved = bar.Rect().OnScreen();
  }

  RectTransformWithBanner& Follow(RectTransformProperty property, bool moveBottom) {
    auto& follower = bar.Add<RectTransformWithBanner>(RectTransformWithBanner::Options{
        .property = property, .updateOnStates = {}, .moveBottom = moveBottom});
    // The step lets the follower take up the current state, which matters where the banner is
    // shown before the follower is added.
    engine.Step();
    return follower;
  }

  TestEngine engine{{.device = {.screenSize = kDesignSize * 2.f}}};
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  Node& bar = canvas.AddChild("Bar");
  Box unmoved;
};

TEST_F(BannerRoom, OffsetsMakeRoomForTheBannerAndReturnExactlyWhenItHides) {
  Follow(RectTransformProperty::Offset, false);
  EXPECT_EQ(bar.Rect().OnScreen(), unmoved);

  BannerState::SetShown(true);
  const Box lowered = bar.Rect().OnScreen();
  EXPECT_FLOAT_EQ(lowered.max.y, unmoved.max.y - kBanner * 2);
  EXPECT_FLOAT_EQ(lowered.min.y, unmoved.min.y);

  BannerState::SetShown(false);
  EXPECT_THAT(bar.Rect().OnScreen(),
              Spans(unmoved.min.x, unmoved.min.y, unmoved.max.x, unmoved.max.y));
  EXPECT_FLOAT_EQ(bar.Rect().Margins().top, 10);
}

TEST_F(BannerRoom, AnchorsMoveTheWholeBarByTheBannersShareOfTheScreen) {
  BannerState::SetShown(true);
  Follow(RectTransformProperty::Anchor, true);
  // 150 canvas units are 300 pixels of a screen 3840 high.
  const float share = kBanner / 0.5f / 3840;
  // 300 / 3840 = 0.078125, so the top anchor goes from 1 to 0.921875 and the bottom one from 0.9
  // to 0.821875, and the bar keeps its height.
  EXPECT_FLOAT_EQ(bar.Rect().Anchors().max.y, 1 - share);
  EXPECT_FLOAT_EQ(bar.Rect().Anchors().min.y, 0.9f - share);
  EXPECT_NEAR(bar.Rect().OnScreen().max.y, unmoved.max.y - kBanner * 2, 0.01);

  BannerState::SetShown(false);
  // The comparison is exact, so no rounding may remain from moving the anchors there and back.
  EXPECT_EQ(bar.Rect().Anchors(), (Box{{0, 0.9f}, {1, 1}}));
}

}  // namespace
}  // namespace purrlo::test
