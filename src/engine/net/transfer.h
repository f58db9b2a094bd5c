#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/net/address.h"
#include "engine/net/host_fence.h"
#include "engine/net/http_get.h"
#include "engine/net/web_result.h"
#include "engine/storage/files.h"

namespace purrlo::engine {

// One download on a thread of its own, where a handshake or a slow disk costs the game nothing. It
// follows the redirects itself, so that each address is judged as the first one was.
class Transfer {
 public:
  struct Order {
    std::string url;
    std::filesystem::path saveAs;
    std::size_t maxBytes = 0;
    HostFence fence;
    std::string trustedCertificates;
  };

  explicit Transfer(Order order);

  std::size_t ReceivedBytes() const { return meter_.receivedBytes; }
  float Progress() const;
  bool IsOver() const { return isOver_; }

  // It will be over shortly.
  void Stop() { thread_.request_stop(); }
  // Only once it is over. This is what puts the file in its place: a transfer that is dropped
  // without it leaves none, however far it had come.
  WebResult Finish();

 private:
  void Run(const std::stop_token& stop);
  // These throw what went wrong.
  HttpAnswer Fetch(const std::stop_token& stop);
  WebAddress Admit(const std::string& url) const;

  const Order order_;
  HttpMeter meter_;
  WebResult result_;
  std::optional<PendingFile> file_;
  std::atomic<bool> isOver_ = false;
  // Last, so that it is stopped and joined while the rest is still there.
  std::jthread thread_;
};

}  // namespace purrlo::engine
