#include "engine/net/sntp.h"

#include <cstdint>

#include "engine/net/datagram.h"

namespace purrlo::engine {
namespace {

using namespace std::chrono;

constexpr int kSntpPort = 123;
constexpr std::size_t kPacketBytes = 48;
// Leap indicator 0, version 3, mode 3: a client's question.
constexpr char kClientHeader = 0x1B;
constexpr std::size_t kTransmitTimestampAt = 40;

// The first byte holds the leap indicator in its top two bits and the mode in its lowest three;
// the second is the stratum.
constexpr int kLeapShift = 6;
constexpr int kUnsynchronisedLeap = 3;
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr std::size_t kStratumAt = 1;
// Stratum 0 is a refusal ("kiss of death"), whatever time the packet carries.
constexpr int kUnspecifiedStratum = 0;
constexpr std::uint64_t kFractionsPerSecond = std::uint64_t(1) << 32;

// The protocol counts from 1900, and its seconds wrap round in 2036. A count with its highest
// bit clear belongs to the second era, which begins then.
constexpr sys_days kEraStart = sys_days(year(1900) / January / 1);
constexpr std::uint32_t kNewerEraBit = std::uint32_t(1) << 31;
constexpr std::uint64_t kSecondsPerEra = std::uint64_t(1) << 32;

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    value = value << 8 | static_cast<unsigned char>(bytes[i]);
  }
  return value;
}

}  // namespace

std::optional<SystemTime> ReadSntpReply(std::string_view bytes) {
  if (bytes.size() < kPacketBytes) return std::nullopt;
  const auto header = static_cast<unsigned char>(bytes[0]);
  if ((header & kModeMask) != kServerMode) return std::nullopt;
  if (header >> kLeapShift == kUnsynchronisedLeap) return std::nullopt;
  if (static_cast<unsigned char>(bytes[kStratumAt]) == kUnspecifiedStratum) return std::nullopt;
  const std::uint64_t seconds = BigEndianAt(bytes, kTransmitTimestampAt);
  const std::uint64_t fraction = BigEndianAt(bytes, kTransmitTimestampAt + 4);
  // A server that does not know the time sends none.
  if (seconds == 0 && fraction == 0) return std::nullopt;

  const std::uint64_t eraSeconds = (seconds & kNewerEraBit) != 0 ? 0 : kSecondsPerEra;
  const auto milliseconds = (eraSeconds + seconds) * 1000 + fraction * 1000 / kFractionsPerSecond;
  return SystemTime(kEraStart) + std::chrono::milliseconds(milliseconds);
}

SntpAnswer AskTimeServer(const std::string& server, std::chrono::milliseconds timeLimit) {
  std::string question(kPacketBytes, '\0');
  question[0] = kClientHeader;
  const DatagramReply reply = ExchangeDatagram(
      {.server = server, .defaultPort = kSntpPort, .bytes = question, .timeLimit = timeLimit});
  if (!reply.Succeeded()) return {.error = reply.error};

  const std::optional<SystemTime> time = ReadSntpReply(reply.bytes);
  if (!time) return {.error = '"' + server + "\": the reply carries no time"};
  return {.time = *time};
}

}  // namespace purrlo::engine
