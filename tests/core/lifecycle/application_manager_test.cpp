/*
 * Checks what ApplicationManager does when the game starts and when it is paused. For the date of
 * first opening, each launch restarts the engine, spawns the manager and has it ask a time server
 * run by the test; the answer may then replace the date stored in Preferences. The last test needs
 * no server and looks at the calls that reach the advertising.
 */
#include "core/lifecycle/application_manager.h"

#include <gmock/gmock.h>

#include <atomic>

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"
#include "support/config_file.h"
#include "support/datagram_server.h"
#include "support/scripted_ads.h"
#include "support/sntp_replies.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using namespace std::chrono;
using core::ApplicationManager;

constexpr Milliseconds kFirstLaunch = sys_days(year(2027) / May / 1) + 8h;

// Each launch asks a time server whose time the test sets.
class FirstOpen : public testing::Test {
 protected:
  void Launch(Milliseconds networkTime) {
    // The time is set before the restart so that the new run cannot be answered with the previous
    // one.
    serverTime = networkTime.time_since_epoch().count();
    engine.Restart();
    Spawn(core::BuildApplicationManager, Scenes::Root());
  }

  static std::string Stored() {
    return Preferences::GetString(ApplicationManager::FIRST_OPEN_DATE_KEY);
  }

  // Atomic because the server's callback reads it while the test may be writing it.
  std::atomic<std::int64_t> serverTime = 0;
  // The order of these members matters: the server answers from serverTime, the config needs the
  // server's address, and the engine starts from the config.
  DatagramServer server{[this](const std::string&) {
    return SntpReplyAt(Milliseconds(milliseconds(serverTime.load())));
  }};
  ConfigFile config{{{"timeServer", server.Address()}}};
  TestEngine engine{config.Setup()};
};

TEST_F(FirstOpen, KeepsTheEarliestLaunchThatTheNetworkTimeTells) {
  EXPECT_EQ(ApplicationManager::GetFirstOpenDateTime(), std::nullopt);
  // Set to another value first, so that the 60 expected below must come from the launch.
  Application::SetTargetFrameRate(30);
  Launch(kFirstLaunch);
  EXPECT_EQ(Stored(), "2027-05-01T08:00:00Z");
  EXPECT_EQ(ApplicationManager::GetFirstOpenDateTime(), kFirstLaunch);
  EXPECT_EQ(Application::TargetFrameRate(), 60);

  // Three days later changes nothing, while one hour earlier replaces the stored date. The three
  // hits show that the server is asked on every launch, even with a date already stored.
  Launch(kFirstLaunch + days(3));
  EXPECT_EQ(Stored(), "2027-05-01T08:00:00Z");

  Launch(kFirstLaunch - 1h);
  EXPECT_EQ(Stored(), "2027-05-01T07:00:00Z");
  EXPECT_EQ(server.Hits(), 3);
}

TEST_F(FirstOpen, AStoredDateThatCannotBeReadCountsAsNone) {
  for (const char* stored : {"5/1/2027", "01.05.2027 08:00:00", ""}) {
    Preferences::SetString(ApplicationManager::FIRST_OPEN_DATE_KEY, stored);
    Launch(kFirstLaunch + days(1));
    // Read as a date, either of the first two texts would be earlier than 2 May 2027 and would
    // have been kept. The new value shows that the text was ignored.
    EXPECT_EQ(Stored(), "2027-05-02T08:00:00Z") << stored;
    Preferences::Delete(ApplicationManager::FIRST_OPEN_DATE_KEY);
  }
}

TEST(ApplicationManager, TellsTheAdvertisingWhenTheGameGoesOutOfSightAndBack) {
  TestEngine engine;
  ScriptedAds& ads = ScriptedAds::Install();
  Spawn(core::BuildApplicationManager, Scenes::Root());

  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_THAT(ads.Calls(), testing::ElementsAre("Pause", "Resume"));
}

}  // namespace
}  // namespace purrlo::test
