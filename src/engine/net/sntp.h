#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace purrlo::engine {

using SystemTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct SntpAnswer {
  SystemTime time{};
  // Empty after a success.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

// Asks a time server for the time, once, in the simple form of the network time protocol. It
// blocks for at most `timeLimit`, the name lookup included, so it belongs behind a loading screen.
// `server` is "host" or "host:port".
SntpAnswer AskTimeServer(const std::string& server,
                         std::chrono::milliseconds timeLimit = std::chrono::seconds(1));

// The moment at which a server sent its reply, or nothing for what is no reply.
std::optional<SystemTime> ReadSntpReply(std::string_view bytes);

}  // namespace purrlo::engine
