/*
 * Sends single datagrams with ExchangeDatagram, which blocks until it has a reply or an error, to
 * local servers and to hosts that cannot be asked. The tests start the server first, name its host
 * in a config and build the engine from that, because a scripted engine refuses hosts that its
 * settings do not name.
 */
#include "engine/net/datagram.h"

#include <gmock/gmock.h>

#include <ctime>

#include "support/config_file.h"
#include "support/datagram_server.h"
#include "support/hanging_name.h"
#include "support/test_engine.h"
#include "support/time_server.h"

namespace purrlo::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(Datagram, ARealTimeServerTellsTheTime) {
  const TimeServer server;
  const ConfigFile config{{{"timeServer", server.Address()}}};
  const TestEngine engine(config.Setup());
  // A time request is 48 bytes long. Its first byte, 0x1B, is 00 011 011 in binary: no leap
  // warning, version 3, and mode 3 for a client.
  std::string question(48, '\0');
  question[0] = 0x1B;

  const std::time_t before = std::time(nullptr);
  const DatagramReply reply = ExchangeDatagram(
      {.server = server.Address(), .defaultPort = 123, .bytes = question, .timeLimit = 60s});
  const std::time_t after = std::time(nullptr);

  ASSERT_EQ(reply.bytes.size(), 48) << reply.error;
  constexpr std::uint32_t kSecondsFrom1900To1970 = 2'208'988'800;
  std::uint32_t seconds = 0;
  // Bytes 40 to 43 hold the whole seconds of the sending time, highest byte first. Reading them as
  // unsigned char keeps bytes above 127 from turning negative before they are combined.
  for (const unsigned char byte : reply.bytes.substr(40, 4)) seconds = seconds << 8 | byte;
  // The two clocks may be read on different sides of a full second, so one second is allowed
  // either way.
  EXPECT_GE(seconds - kSecondsFrom1900To1970, before - 1);
  EXPECT_LE(seconds - kSecondsFrom1900To1970, after + 1);
}

TEST(Datagram, ANameIsLookedUpAndAShortReplyComesAsItIs) {
  const DatagramServer server([](const std::string& request) { return request.substr(0, 2); });
  const ConfigFile config{{{"timeServer", "localhost"}}};
  const TestEngine engine(config.Setup());

  // The server is given without a port, so defaultPort has to supply it.
  const DatagramReply reply = ExchangeDatagram(
      {.server = "localhost", .defaultPort = server.Port(), .bytes = "meow", .timeLimit = 60s});

  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.bytes, "me");
}

TEST(Datagram, ASilentServerAndAHangingLookupAreEachGivenUpAfterASecond) {
  const DatagramServer silent([](const std::string&) { return std::nullopt; });
  const HangingName name;
  const ConfigFile config{{{"hosts", {silent.Address(), HangingName::kHost}}}};
  const TestEngine engine(config.Setup());

  for (const std::string& server : {silent.Address(), std::string(HangingName::kHost)}) {
    SCOPED_TRACE(server);
    const auto start = std::chrono::steady_clock::now();
    // No timeLimit is given, so the default of one second applies. It has to cover the name lookup
    // as well as the wait for a reply.
    EXPECT_FALSE(ExchangeDatagram({.server = server, .bytes = "?"}).Succeeded());
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    EXPECT_GE(taken.count(), 1);
    EXPECT_LT(taken.count(), 5);  // With room for a busy machine.
  }
}

TEST(Datagram, AServerThatCannotBeAskedIsAFailure) {
  const ConfigFile config{{{"hosts", {"127.0.0.1", HangingName::kHost}}}};
  const TestEngine engine(config.Setup());
  const std::pair<const char*, const char*> cases[] = {
      {"127.0.0.1:1", "refused"},         {HangingName::kHost, "name resolution"},
      {"localhost:1", "may not contact"}, {"", "not a host"},
      {"127.0.0.1:70000", "not a host"},  {"127.0.0.1:noon", "not a host"},
      {"ntp://127.0.0.1", "not a host"},
  };
  for (const auto& [server, error] : cases) {
    EXPECT_THAT(ExchangeDatagram({.server = server, .bytes = "?", .timeLimit = 60s}).error,
                HasSubstr(error));
  }
}

}  // namespace
}  // namespace purrlo::test
