/*
 * Answers UDP requests on a thread of its own, with whatever the test's script returns. The
 * constructor binds the socket before it starts the thread, and the destructor ends the thread
 * before it closes the socket.
 */
#include "support/datagram_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace purrlo::test {

DatagramServer::DatagramServer(Script script)
    : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const name = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The address asks for port 0, so the system picks a free one, which getsockname then reads
  // back.
  if (bind(socket_, name, size) != 0 || getsockname(socket_, name, &size) != 0) {
    throw std::runtime_error("the datagram server cannot start");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&DatagramServer::Serve, this, std::move(script));
}

DatagramServer::~DatagramServer() {
  shutdown(socket_, SHUT_RD);  // Wakes the thread with an empty read.
  thread_.join();
  close(socket_);
}

void DatagramServer::Serve(const Script& script) {
  while (true) {
    char bytes[2048];
    sockaddr client{};
    socklen_t size = sizeof client;
    const ssize_t count = recvfrom(socket_, bytes, sizeof bytes, 0, &client, &size);
    if (count <= 0) return;
    // Counted before the script runs, so a request left unanswered is a hit too.
    ++hits_;
    if (const auto reply = script(std::string(bytes, count))) {
      sendto(socket_, reply->data(), reply->size(), 0, &client, size);
    }
  }
}

}  // namespace purrlo::test
