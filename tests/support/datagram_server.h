#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace purrlo::test {

// A UDP server on a free port of 127.0.0.1, for the answers that no honest time server gives.
class DatagramServer {
 public:
  // Runs on the server's thread. With no reply, the server stays silent.
  using Script = std::function<std::optional<std::string>(const std::string& request)>;

  explicit DatagramServer(Script script);
  ~DatagramServer();

  int Port() const { return port_; }
  // As the setting "timeServer" takes it.
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  int Hits() const { return hits_; }

 private:
  void Serve(const Script& script);

  int socket_;
  int port_ = 0;
  std::atomic<int> hits_ = 0;
  std::thread thread_;
};

}  // namespace purrlo::test
