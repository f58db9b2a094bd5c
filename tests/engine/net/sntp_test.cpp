/*
 * Asks a local datagram server for the time and checks which replies AskTimeServer reads as a
 * moment and which it refuses. The server's handler refers to the test's own reply string, so a
 * test sets that string before each question and keeps one server and one engine throughout.
 */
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

// A quarter of a second is exact in the protocol's 32-bit binary fraction, 0x40000000. The 999 ms
// below have no exact form there and must still come back as 999.
constexpr Milliseconds kNoon2026 = sys_days(year(2026) / December / 29) + 12h + 250ms;
// Past the day in 2036 when the protocol's seconds wrap round.
constexpr Milliseconds kNewYear2040 = sys_days(year(2040) / January / 1) + 999ms;

TEST(Sntp, AsksInTheProtocolsFormAndReadsTheMomentOfTheReply) {
  std::string reply;
  const DatagramServer server([&reply](const std::string& request) -> std::optional<std::string> {
    // A question in another form gets no reply, so the exchange would end in an error.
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

TEST(Sntp, AReplyThatTellsNoTrustworthyTimeIsAFailure) {
  std::string reply;
  const DatagramServer server([&reply](const std::string&) { return reply; });
  const ConfigFile config{{{"timeServer", server.Address()}}};
  const TestEngine engine(config.Setup());

  // Changes one byte of a good reply, so that a refusal can be due to that byte alone.
  const auto withByte = [](std::size_t at, char value) {
    return SntpReplyAt(kNoon2026).replace(at, 1, 1, value);
  };
  // The first byte holds the leap indicator in two bits, then version and mode in three each. 0x23
  // is 00 100 011, mode 3; 0x25 is 00 100 101, mode 5; 0xE4 is 11 100 100, a server's mode 4 but
  // with leap indicator 3.
  const struct {
    const char* fault;
    std::string reply;
  } cases[] = {
      {"short", SntpReplyAt(kNoon2026).substr(0, 47)},
      {"zero time", SntpReplyAt(kNoon2026).replace(40, 8, 8, '\0')},
      {"a client's mode", withByte(0, 0x23)},
      {"a broadcast", withByte(0, 0x25)},
      {"leap indicator unsynchronised", withByte(0, static_cast<char>(0xE4))},
      {"stratum 0", withByte(1, 0)},
  };
  for (const auto& [fault, bad] : cases) {
    reply = bad;
    EXPECT_THAT(AskTimeServer(server.Address(), 10s).error, HasSubstr("carries no time")) << fault;
  }
  // 0x64 is 01 100 100, so the leap indicator is 1 and not 3.
  reply = withByte(0, 0x64);  // A leap second announced is still the time.
  EXPECT_EQ(AskTimeServer(server.Address(), 10s).time, kNoon2026);
}

}  // namespace
}  // namespace purrlo::test
