#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace purrlo::monkey {

// A web server on a free port of 127.0.0.1 that lets every request down in one way, so that the
// game's downloads fail as they would on a bad network; only the remote configuration may be
// answered well. It never talks to any other address.
class FlakyServer {
 public:
  enum class Answer {
    // Nothing listens on the port.
    Refused,
    // "500 Internal Server Error".
    ServerError,
    // A page of noise.
    Garbage,
    // The connection closes before a word is said.
    HangsUp,
    // The request is taken and never answered.
    Silent,
  };
  static constexpr int kAnswers = 5;

  // Serves what `config` writes for the server, unless it is empty, at kConfigPath.
  FlakyServer(Answer answer, const std::function<std::string(const FlakyServer&)>& config);
  ~FlakyServer();
  FlakyServer(const FlakyServer&) = delete;
  FlakyServer& operator=(const FlakyServer&) = delete;

  static constexpr std::string_view kConfigPath = "/config.json";

  int Port() const { return port_; }
  std::string Url(std::string_view path) const;
  Answer Kind() const { return answer_; }

 private:
  void Serve();
  void Reply(int connection);

  Answer answer_;
  std::string config_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> isStopping_ = false;
  // The silent server's connections, closed only when it stops.
  std::vector<int> held_;
  std::thread thread_;
};

std::string_view NameOf(FlakyServer::Answer answer);

}  // namespace purrlo::monkey
