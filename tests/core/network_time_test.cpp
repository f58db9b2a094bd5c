/*
 * Points NetworkTime at a local server through a config file and checks the time it reports with
 * an answer, without one and with no server named, then the text form of dates. The server has to
 * exist before the config, which needs its address, and the config before the engine that reads
 * it. Counted hits show whether a call asked again or went on from an earlier result.
 */
#include "core/network_time.h"

#include <gmock/gmock.h>

#include "support/config_file.h"
#include "support/datagram_server.h"
#include "support/sntp_replies.h"
#include "support/test_engine.h"
#include "support/time_server.h"

namespace purrlo::test {
namespace {

using namespace std::chrono;
using core::NetworkTime;
using core::TimePoint;
using testing::Contains;
using testing::HasSubstr;

constexpr Milliseconds kServerTime = sys_days(year(2031) / March / 3) + 9h + 30min;

// The device clock is years away from what the server says, as a player might set it.
TEST(NetworkTime, IsAskedOnceAndThenRunsOnByRealTime) {
  const DatagramServer server([](const std::string&) { return SntpReplyAt(kServerTime); });
  const ConfigFile config{{{"timeServer", server.Address()}}};
  TestEngine engine(config.Setup());
  // Shows that the request goes out with the first Now: an answer fetched at the start would be
  // two seconds past kServerTime by then.
  engine.Wait(2);

  EXPECT_EQ(NetworkTime::Now(), kServerTime);
  engine.Wait(10);
  EXPECT_EQ(NetworkTime::Now(), kServerTime + 10s);
  EXPECT_EQ(server.Hits(), 1);

  // NtpTimeNow asks the server anew, so it returns the fixed reply without the ten seconds waited
  // and adds a second hit.
  EXPECT_EQ(NetworkTime::NtpTimeNow(), kServerTime);
  EXPECT_EQ(server.Hits(), 2);
  EXPECT_THAT(engine.LogLines(), Contains("Date Time from MS: 2031-03-03T09:30:00Z"));
}

TEST(NetworkTime, WithoutAnAnswerTheDeviceClockStandsInForTheRun) {
  const DatagramServer silent([](const std::string&) { return std::nullopt; });
  const ConfigFile config{{{"timeServer", silent.Address()}}};
  TestEngine engine(config.Setup());

  // The device clock moves during the test, so the fallback is checked to lie between a reading
  // before and one after.
  const TimePoint before = NetworkTime::DeviceNow();
  const TimePoint first = NetworkTime::Now();
  EXPECT_GE(first, before);
  EXPECT_LE(first, NetworkTime::DeviceNow());
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("Could not get NTP time")));

  engine.Wait(5);
  EXPECT_EQ(NetworkTime::Now(), first + 5s);
  EXPECT_EQ(silent.Hits(), 1);
}

TEST(NetworkTime, NoServerMeansTheDeviceClockWithoutAsking) {
  const ConfigFile config{{{"timeServer", ""}}};
  const TestEngine engine(config.Setup());
  const TimePoint before = NetworkTime::DeviceNow();
  EXPECT_EQ(NetworkTime::Query(), std::nullopt);
  EXPECT_GE(NetworkTime::Now(), before);
  EXPECT_THAT(engine.LogLines(), testing::Not(Contains(HasSubstr("NTP"))));
}

// The packaged settings name a public pool, which a test's run may not even look up.
TEST(NetworkTime, APublicServerIsOutsideATestsFence) {
  const TestEngine engine;
  EXPECT_EQ(NetworkTime::Query(), std::nullopt);
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("may not contact it")));
}

TEST(NetworkTime, ARealTimeServerAgreesWithThisMachine) {
  const TimeServer server;
  const ConfigFile config{{{"timeServer", server.Address()}}};
  const TestEngine engine(config.Setup());

  const std::optional<TimePoint> time = NetworkTime::Query();
  ASSERT_TRUE(time);
  EXPECT_LT(abs(*time - NetworkTime::DeviceNow()), 2s);
}

TEST(DateText, IsOneFormInUtcAndAnythingElseReadsAsNoDate) {
  // The 999 ms are cut off, not rounded up, so the text ends in 05Z and parses back to the floor.
  const TimePoint time = sys_days(year(2026) / December / 29) + 7h + 5s + 999ms;
  EXPECT_EQ(core::DateText(time), "2026-12-29T07:00:05Z");
  EXPECT_EQ(core::ParseDateText("2026-12-29T07:00:05Z"), floor<seconds>(time));
  EXPECT_EQ(core::ParseDateText("2024-02-29T23:59:59Z"),
            sys_days(year(2024) / February / 29) + 23h + 59min + 59s);

  // 2026 is no leap year, so its 29 February is refused while that of 2024 above is read. "+026"
  // fills the four places of a year, but with a sign.
  for (const char* text :
       {"", "29/12/2026", "2026-12-29", "2026-12-29 07:00:05Z", "2026-12-29T07:00:05+01:00",
        "2026-12-29T07:00:05", "2026-02-29T07:00:05Z", "2026-13-01T07:00:05Z",
        "2026-12-29T24:00:00Z", "2026-12-29T07:60:00Z", "+026-12-29T07:00:05Z"}) {
    EXPECT_EQ(core::ParseDateText(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace purrlo::test
