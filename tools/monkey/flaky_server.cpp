#include "monkey/flaky_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace purrlo::monkey {
namespace {

// How often the server looks whether it is to stop.
constexpr int kPollMilliseconds = 50;
// A request that has not arrived by then is answered all the same.
constexpr int kRequestMilliseconds = 500;

constexpr std::string_view kServerError =
    "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// Half a JSON object and half a chart, which neither reader may take.
constexpr std::string_view kGarbage = "{\"max_life\": [}\x01\x02 MThd\xff";

int OpenListener(int& port, bool listens) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) throw std::runtime_error("no socket for the flaky server");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  const auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, length) != 0 || (listens && listen(listener, SOMAXCONN) != 0) ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(listener);
    throw std::runtime_error("the flaky server cannot listen on 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return listener;
}

void ReadTheRequest(int connection) {
  std::array<char, 4096> buffer{};
  std::string request;
  pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
  while (request.find("\r\n\r\n") == std::string::npos &&
         poll(&waiting, 1, kRequestMilliseconds) > 0) {
    const ssize_t read = recv(connection, buffer.data(), buffer.size(), 0);
    if (read <= 0) return;
    request.append(buffer.data(), static_cast<std::size_t>(read));
  }
}

void Send(int connection, std::string_view text) {
  while (!text.empty()) {
    const ssize_t sent = send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
}

}  // namespace

std::string_view NameOf(FlakyServer::Answer answer) {
  switch (answer) {
    case FlakyServer::Answer::Refused:
      return "refused";
    case FlakyServer::Answer::ServerError:
      return "server error";
    case FlakyServer::Answer::Garbage:
      return "garbage";
    case FlakyServer::Answer::HangsUp:
      return "hangs up";
    case FlakyServer::Answer::Silent:
      return "silent";
  }
  return "?";
}

FlakyServer::FlakyServer(Answer answer) : answer_(answer) {
  // A port that was bound and let go refuses every connection.
  const bool listens = answer != Answer::Refused;
  listener_ = OpenListener(port_, listens);
  if (!listens) {
    close(std::exchange(listener_, -1));
    return;
  }
  thread_ = std::thread([this] { Serve(); });
}

FlakyServer::~FlakyServer() {
  isStopping_ = true;
  if (thread_.joinable()) thread_.join();
  for (const int connection : held_) close(connection);
  if (listener_ >= 0) close(listener_);
}

void FlakyServer::Serve() {
  pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
  while (!isStopping_) {
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Reply(connection);
  }
}

void FlakyServer::Reply(int connection) {
  switch (answer_) {
    case Answer::Silent:
      held_.push_back(connection);
      return;
    case Answer::ServerError:
      ReadTheRequest(connection);
      Send(connection, kServerError);
      break;
    case Answer::Garbage:
      ReadTheRequest(connection);
      Send(connection,
           fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       kGarbage.size(), kGarbage));
      break;
    case Answer::HangsUp:
    case Answer::Refused:
      break;
  }
  close(connection);
}

}  // namespace purrlo::monkey
