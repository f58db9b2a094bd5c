#include "engine/net/sntp.h"

#include <gmock/gmock.h>

#include "support/config_file.h"
#include "support/datagram_server.h"
#include "support/sntp_replies.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using namespace std::chrono;
using testing::HasSubstr;

constexpr Milliseconds kNoon2026 = sys_days(year(2026) / December / 29) + 12h + 250ms;
// Past the day in 2036 when the protocol's seconds wrap round.
constexpr Milliseconds kNewYear2040 = sys_days(year(2040) / January / 1) + 999ms;

TEST(Sntp, AsksInTheProtocolsFormAndReadsTheMomentOfTheReply) {
  std::string reply;
  const DatagramServer server([&reply](const std::string& request) -> std::optional<std::string> {
    if (request.size() != 48 || request[0] != 0x1B) return std::nullopt;
    return reply;
  });
  const ConfigFile config{{{"timeServer", server.Address()}}};
  const TestEngine engine(config.Setup());

  for (const Milliseconds time : {kNoon2026, kNewYear2040}) {
    reply = SntpReplyAt(time);
    const SntpAnswer answer = AskTimeServer(server.Address(), 10s);
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.time, time);
  }
}

TEST(Sntp, AReplyWithoutATimeIsAFailure) {
  std::string reply;
  const DatagramServer server([&reply](const std::string&) { return reply; });
  const ConfigFile config{{{"timeServer", server.Address()}}};
  const TestEngine engine(config.Setup());

  const std::string unsynchronised = SntpReplyAt(kNoon2026).replace(40, 8, 8, '\0');
  for (const std::string& bad : {SntpReplyAt(kNoon2026).substr(0, 47), unsynchronised}) {
    reply = bad;
    EXPECT_THAT(AskTimeServer(server.Address(), 10s).error, HasSubstr("carries no time"));
  }
}

}  // namespace
}  // namespace purrlo::test
