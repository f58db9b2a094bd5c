// With a notch and the banner over the top of the screen, the title bar stands lower and the tower
// has less room: the floor that a visit starts on, and a floor brought into view for a panel, must
// still show its name and its rosette below the bar, and the rosette must take a tap.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/visible_nodes.h"
#include "screens/tower/building_floor.h"
#include "screens/tower/decoration_panel.h"
#include "screens/tower/reward_panel.h"
#include "services/ads/ads_manager.h"
#include "services/remote_server.h"
#include "tower_story.h"

namespace purrlo::test {
namespace {

// Screen pixels that the notch takes from the top.
constexpr float kNotch = 60;
constexpr std::string_view kFirstFloorName = "01 - Welcome Mat";

// Serves the remote configuration that shows the banner from the first day; it must be up before
// the game starts.
struct BannerFromTheFirstDay {
  BannerFromTheFirstDay() { remote.Publish({{"banner_ads_control", "day_0"}}); }
  RemoteServer remote;
};

class TowerBelowTheBannerStory : protected BannerFromTheFirstDay, public TowerStory {
 protected:
  TowerBelowTheBannerStory()
      : TowerStory(remote.Setup({.device = {.unsafeEdges = {.top = kNotch}}})) {
    PassTheTowerIntroduction();
  }

  // A rectangle of the screen in the driver's pixels, which count from the top left.
  static Box FromTheTop(Node& node) {
    const Box box = node.Rect().OnScreen();
    return {driver::FlipVertically({box.min.x, box.max.y}),
            driver::FlipVertically({box.max.x, box.min.y})};
  }

  // The tower's view begins below the title bar.
  static Box View() { return FromTheTop(Screen().ScrollRect().GetNode()); }

  static bool InView(const Box& box) {
    return box.min.y >= View().min.y && box.max.y <= View().max.y;
  }

  // The floor's name on its ribbon, whole in the view.
  static bool NameInView(std::string_view name) {
    const std::vector<driver::VisibleNode> nodes = driver::ListVisibleNodes();
    const auto label = std::ranges::find(nodes, name, &driver::VisibleNode::text);
    return label != nodes.end() && InView(label->rect);
  }

  static Box Rosette(const std::string& floor) { return FromTheTop(Floor(floor).RewardIcon()); }
};

TEST_F(TowerBelowTheBannerStory, TheFirstFloorShowsItsNameAndRosetteBelowTheTitleBar) {
  OpenTower();
  ASSERT_TRUE(services::AdsManager::IsBannerAdsShown());

  // The visit begins at the foot of the tower, with the first floor whole below the bar.
  EXPECT_TRUE(NameInView(kFirstFloorName));
  ASSERT_TRUE(InView(Rosette("F01")));
  game.Tap(Rosette("F01").Center());
  game.Wait(kSettleSeconds);
  ASSERT_TRUE(Screen().Reward().IsAppeared());
  Tap("Close");

  // A hammer's panel brings the floor into view above it, and its name and rosette stay in sight.
  Tap("Build F01_Cushion");
  ASSERT_TRUE(Screen().Decorations().IsAppeared());
  EXPECT_TRUE(NameInView(kFirstFloorName));
  EXPECT_TRUE(InView(Rosette("F01")));
}

}  // namespace
}  // namespace purrlo::test
