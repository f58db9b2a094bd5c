/*
 * Checks how a list of network links is reduced to one Reachability value, first with invented
 * links and then with those of the machine that runs the test. The second test starts the engine
 * with a value that is known to be wrong and expects the watch to correct it.
 */
#include "engine/net/reachability.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/test_engine.h"

namespace purrlo::test {
namespace {

TEST(Reachability, IsThatOfTheBestLinkThatLeadsOut) {
  const NetworkLink loopback{"127.0.0.1", true};
  const NetworkLink modem{"10.64.0.9", true, "wwan"};
  const NetworkLink unplugged{"192.168.1.7", false};
  // Loopback and link-local addresses (169.254.x.x and fe80::) do not lead out even while their
  // link runs. A local network wins over a modem whichever of them is listed first.
  const std::pair<std::vector<NetworkLink>, Reachability> cases[] = {
      {{loopback, {"::1", true}, unplugged}, Reachability::None},
      {{{"169.254.3.4", true, "wlan"}, {"fe80::1%wlan0", true, "wlan"}}, Reachability::None},
      {{loopback, modem, unplugged}, Reachability::MobileData},
      {{modem, {"2001:db8::7", true, "wlan"}}, Reachability::LocalNetwork},
      {{{"192.168.1.7", true}, modem}, Reachability::LocalNetwork},
  };
  for (const auto& [links, expected] : cases) {
    EXPECT_EQ(ReachabilityThrough(links), expected) << links.back().address;
  }
}

TEST(Reachability, TheWatchKeepsTheDeviceTrueToTheRealLinks) {
  const std::vector<NetworkLink> links = ListNetworkLinks();
  ASSERT_TRUE(std::ranges::any_of(links, [](const NetworkLink& link) {
    return link.address == "127.0.0.1" && link.isRunning;
  }));
  const Reachability real = ReachabilityThrough(links);
  // The wrong value depends on the machine: without a link that leads out, None would be the right
  // one.
  const auto wrong = real == Reachability::None ? Reachability::LocalNetwork : Reachability::None;
  TestEngine engine({.device = {.reachability = wrong}});

  WatchReachability();
  EXPECT_EQ(Device::Current().reachability, real);

  // Spoiled again after the first correction, to show that the watch goes on checking in later
  // frames.
  Device::Current().reachability = wrong;
  const auto isPutRight = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Device::Current().reachability == real;
  };
  EXPECT_TRUE(engine.WaitUntil(isPutRight, 1000));
}

}  // namespace
}  // namespace purrlo::test
