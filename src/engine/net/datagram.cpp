/*
 * Sends one datagram and waits for one reply, with a single deadline across the name lookup and
 * the wait. Exchange parses the server, asks the fence, looks up the name, picks an address and
 * uses a socket that closes itself. Each step reports failure by throwing, and ExchangeDatagram
 * turns that into the error text of the reply.
 */
#include "engine/net/datagram.h"

#include <fmt/core.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/net/address.h"
#include "engine/net/host_fence.h"

namespace purrlo::engine {
namespace {

using Steady = std::chrono::steady_clock;
using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

constexpr std::size_t kLargestReplyBytes = 2048;

struct Lookup {
  int status = 0;
  Addresses addresses{nullptr, freeaddrinfo};
};

Lookup LookUp(const std::string& host, int port) {
  // No family is asked for, so both IPv4 and IPv6 addresses may come back. The port is already a
  // number and needs no lookup of a service name.
  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  const int status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  return {status, {found, freeaddrinfo}};
}

// The system's lookup can be neither limited nor interrupted. So it gets a thread, which is left to
// finish alone when it is late.
Addresses LookUpBefore(Steady::time_point deadline, const std::string& host, int port) {
  // Copies the host and the port, since the thread may outlive this call and its arguments.
  std::packaged_task<Lookup()> task([=] { return LookUp(host, port); });
  std::future<Lookup> pending = task.get_future();
  // A future from a packaged task does not wait in its destructor, so giving up below returns at
  // once.
  std::thread(std::move(task)).detach();
  if (pending.wait_until(deadline) != std::future_status::ready) {
    throw std::runtime_error("the name lookup took too long");
  }
  Lookup lookup = pending.get();
  if (lookup.status != 0) throw std::runtime_error(gai_strerror(lookup.status));
  return std::move(lookup.addresses);
}

// There is only one try, and IPv4 is the likelier to get through.
const addrinfo& Choose(const Addresses& addresses) {
  for (const addrinfo* address = addresses.get(); address != nullptr; address = address->ai_next) {
    if (address->ai_family == AF_INET) return *address;
  }
  // A lookup that succeeded has at least one entry, so there is a first one to fall back on.
  return *addresses;
}

template <typename Result>
Result Checked(Result result) {
  // Must come straight after the system call, before anything else can change errno.
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class Socket {
 public:
  explicit Socket(int family)
      : descriptor_(Checked(socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))) {}
  ~Socket() { close(descriptor_); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // Connecting makes it deaf to everyone else.
  void Send(const addrinfo& server, std::string_view bytes) const {
    Checked(connect(descriptor_, server.ai_addr, server.ai_addrlen));
    Checked(send(descriptor_, bytes.data(), bytes.size(), 0));
  }

  std::string ReceiveBefore(Steady::time_point deadline) const {
    while (Steady::now() < deadline) {
      // Rounds up, since 0.4 ms cut to 0 would make poll return at once and this loop spin. The
      // deadline may also pass between the two readings of the clock, and a negative limit would
      // make poll wait forever; hence the floor of 0.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now());
      pollfd readable{.fd = descriptor_, .events = POLLIN};
      poll(&readable, 1, std::max(static_cast<int>(left.count()), 0));

      char bytes[kLargestReplyBytes];
      const ssize_t count = recv(descriptor_, bytes, sizeof bytes, 0);
      // The outcome of poll is not looked at, because recv tells the same: EAGAIN means that
      // nothing has come, and the loop goes on. A count of 0 is an empty datagram and counts as a
      // reply. Of a longer one than the buffer, the rest is lost.
      if (count >= 0 || errno != EAGAIN) return std::string(bytes, Checked(count));
    }
    throw std::runtime_error("no reply in time");
  }

 private:
  int descriptor_;
};

std::string Exchange(const DatagramRequest& request) {
  // Taken before the lookup, so that a slow one shortens the wait for the reply.
  const Steady::time_point deadline = Steady::now() + request.timeLimit;
  const std::optional<ServerAddress> server = ServerAddress::Parse(request.server);
  if (!server) throw std::runtime_error("not a host or host:port");
  // Comes before the lookup, which would itself send the name out.
  if (!HostFence::Current().Admits(server->host)) {
    throw std::runtime_error("this run may not contact it");
  }

  const Addresses addresses =
      LookUpBefore(deadline, server->host, server->port.value_or(request.defaultPort));
  // Points into the list that `addresses` owns, which therefore has to live until the datagram is
  // sent.
  const addrinfo& address = Choose(addresses);
  const Socket socket(address.ai_family);
  socket.Send(address, request.bytes);
  return socket.ReceiveBefore(deadline);
}

}  // namespace

DatagramReply ExchangeDatagram(const DatagramRequest& request) {
  try {
    return {.bytes = Exchange(request)};
  } catch (const std::runtime_error& fault) {
    return {.error = fmt::format("\"{}\": {}", request.server, fault.what())};
  }
}

}  // namespace purrlo::engine
