#include "services/ads/banner_ui_overlay.h"

#include <gmock/gmock.h>

#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "services/ads/ads_manager.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using services::AdsManager;
using services::BannerUIOverlay;

// On the test's screen of 540x960 pixels, a canvas unit is half a pixel, and a banner of 50
// density-independent pixels at 240 to the inch is 75 pixels high.
// The banner stands below a notch, where the top area does, so both move by its height.
TEST(BannerUIOverlay, TheBannerPushesTheLayoutsAndTheTopAreaDownByItsHeightWithOrWithoutANotch) {
  for (const float notch : {0.f, 40.f}) {
    TestEngine engine{{.device = {.unsafeEdges = {.top = notch}, .dpi = 240}}};
    Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
    Node& strip = canvas.AddChild("Placeholder");
    Node& topArea = canvas.AddChild("TopArea");
    topArea.Rect().Place(anchor::kTop, {0, -30}, {1080, 200});
    Spawn([&] { canvas.AddChild("Overlay").Add<BannerUIOverlay>(strip, topArea); });
    engine.Step();

    EXPECT_EQ(BannerUIOverlay::BannerHeight(), 150) << notch;
    EXPECT_EQ(strip.Rect().Size().y, 150) << notch;
    EXPECT_EQ(BannerUIOverlay::ExtraOffsetTopOnBannerActive(), 150) << notch;
    EXPECT_FALSE(strip.IsActiveSelf());

    AdsManager::ShowBannerButton();
    EXPECT_TRUE(strip.IsActiveSelf());
    EXPECT_EQ(topArea.Rect().Offset().y, -30 - 150) << notch;
    AdsManager::HideBannerButton();
    EXPECT_FALSE(strip.IsActiveSelf());
    EXPECT_EQ(topArea.Rect().Offset().y, -30) << notch;
  }
}

}  // namespace
}  // namespace purrlo::test
