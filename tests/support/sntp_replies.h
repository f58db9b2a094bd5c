#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace purrlo::test {

using Milliseconds = std::chrono::sys_time<std::chrono::milliseconds>;

// What a time server would answer at `time`: 48 bytes with the moment in the transmit timestamp.
inline std::string SntpReplyAt(Milliseconds time) {
  using namespace std::chrono;
  const auto since1900 = time - sys_days(year(1900) / January / 1);
  const auto count = static_cast<std::uint64_t>(since1900.count());
  // The seconds wrap round in 2036.
  const auto seconds = static_cast<std::uint32_t>(count / 1000);
  // Rounded up, so that a reader that truncates finds the same millisecond.
  const std::uint64_t fraction = ((count % 1000) << 32) / 1000 + 1;

  std::string reply(48, '\0');
  reply[0] = 0x24;  // Version 4, a server's answer.
  reply[1] = 2;     // The stratum: a server one step from a reference clock.
  for (int i = 0; i < 4; ++i) {
    reply[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
    reply[44 + i] = static_cast<char>(fraction >> (24 - 8 * i));
  }
  return reply;
}

}  // namespace purrlo::test
