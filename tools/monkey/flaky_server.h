#pragma once

#include <atomic>
#include <string_view>
#include <thread>
#include <vector>

namespace purrlo::monkey {

// A web server on a free port of 127.0.0.1 that lets every request down in one way, so that the
// game's downloads fail as they would on a bad network. It never talks to any other address.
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

  explicit FlakyServer(Answer answer);
  ~FlakyServer();
  FlakyServer(const FlakyServer&) = delete;
  FlakyServer& operator=(const FlakyServer&) = delete;

  int Port() const { return port_; }
  Answer Kind() const { return answer_; }

 private:
  void Serve();
  void Reply(int connection);

  Answer answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> isStopping_ = false;
  // The silent server's connections, closed only when it stops.
  std::vector<int> held_;
  std::thread thread_;
};

std::string_view NameOf(FlakyServer::Answer answer);

}  // namespace purrlo::monkey
