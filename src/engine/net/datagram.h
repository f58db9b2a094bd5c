#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace purrlo::engine {

struct DatagramRequest {
  // "host" or "host:port".
  std::string server;
  int defaultPort = 0;
  std::string_view bytes;
  // For all of it: the name lookup, and the wait for the reply.
  std::chrono::milliseconds timeLimit{1000};
};

struct DatagramReply {
  // As many as came, which may be more or fewer than were hoped for.
  std::string bytes;
  // Empty after a success.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

// Sends one UDP datagram and waits for one from the same server, without trying again. This is how
// network time is asked for. It blocks, so it belongs behind a loading screen.
DatagramReply ExchangeDatagram(const DatagramRequest& request);

}  // namespace purrlo::engine
