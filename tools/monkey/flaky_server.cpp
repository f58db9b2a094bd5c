/*
 * Binds a port on the loopback address and answers its connections one at a time, from a single
 * thread, in the one way chosen at the start. The constructor works in a fixed order: the port,
 * then the configuration, which may contain the server's own address, and last the thread that
 * reads both without a lock. The destructor joins that thread before it closes the sockets they
 * shared.
 */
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
  // The port is left at 0, which asks the system for a free one; getsockname then tells which it
  // was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  const auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, length) != 0 || (listens && listen(listener, SOMAXCONN) != 0) ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The descriptor is a plain number that nothing else would close once this throws.
    close(listener);
    throw std::runtime_error("the flaky server cannot listen on 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return listener;
}

// The path that was asked for; empty when none came.
std::string ReadTheRequest(int connection) {
  std::array<char, 4096> buffer{};
  std::string request;
  pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
  // The headers may come in pieces, so it reads on until the blank line that ends them. The limit
  // holds for each wait and not for the whole request.
  while (request.find("\r\n\r\n") == std::string::npos &&
         poll(&waiting, 1, kRequestMilliseconds) > 0) {
    const ssize_t read = recv(connection, buffer.data(), buffer.size(), 0);
    if (read <= 0) break;
    request.append(buffer.data(), static_cast<std::size_t>(read));
  }
  // "GET /path HTTP/1.1"
  const std::size_t start = request.find(' ');
  // In "GET /config.json HTTP/1.1" the spaces are at 3 and 16, which gives the 12 characters from
  // 4 on. Without any space, start + 1 wraps round to 0 and this search finds nothing either.
  const std::size_t end = request.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return {};
  return request.substr(start + 1, end - start - 1);
}

std::string Page(std::string_view body) {
  return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                     body.size(), body);
}

void Send(int connection, std::string_view text) {
  while (!text.empty()) {
    // One call may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that
    // has gone into an error here, where SIGPIPE would end the program.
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

FlakyServer::FlakyServer(Answer answer,
                         const std::function<std::string(const FlakyServer&)>& config)
    : answer_(answer) {
  // A port that was bound and let go refuses every connection.
  const bool listens = answer != Answer::Refused;
  listener_ = OpenListener(port_, listens);
  // Called once the port is known, so that Url already gives addresses that the configuration can
  // point to.
  if (config) config_ = config(*this);
  if (!listens) {
    // Set to -1 so that the destructor does not close the same number again, which by then may
    // belong to another file.
    close(std::exchange(listener_, -1));
    return;
  }
  thread_ = std::thread([this] { Serve(); });
}

FlakyServer::~FlakyServer() {
  isStopping_ = true;
  // Joined first, because Serve uses both the listener and the held connections. A refusing server
  // never started a thread.
  if (thread_.joinable()) thread_.join();
  for (const int connection : held_) close(connection);
  if (listener_ >= 0) close(listener_);
}

void FlakyServer::Serve() {
  pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
  while (!isStopping_) {
    // A timeout comes back here too, so an idle server looks at the flag every 50 ms.
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Reply(connection);
  }
}

std::string FlakyServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void FlakyServer::Reply(int connection) {
  // A server that hangs up does so before it has read a word.
  const std::string path = answer_ != Answer::HangsUp ? ReadTheRequest(connection) : "";
  // The configuration is served well even by a server that answers everything else with errors,
  // noise or silence. One that hangs up has read no path, so it never gets this far.
  if (!config_.empty() && path == kConfigPath) {
    Send(connection, Page(config_));
    close(connection);
    return;
  }
  switch (answer_) {
    case Answer::Silent:
      // Kept open, so that the client goes on waiting; closing it would be an answer of a kind.
      held_.push_back(connection);
      return;
    case Answer::ServerError:
      Send(connection, kServerError);
      break;
    case Answer::Garbage:
      // The status and length are in order, so only the body is there to be refused.
      Send(connection, Page(kGarbage));
      break;
    case Answer::HangsUp:
    case Answer::Refused:
      break;
  }
  close(connection);
}

}  // namespace purrlo::monkey
