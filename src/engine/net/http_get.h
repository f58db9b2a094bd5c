#pragma once

#include <atomic>
#include <cstddef>
#include <stop_token>
#include <string>

namespace purrlo::engine {

struct HttpQuestion {
  std::string url;
  std::size_t maxBytes = 0;
  // The one that the environment names, if any.
  bool mayUseProxy = false;
  // A PEM file of authorities to trust besides the system's, if given.
  std::string trustedCertificates;
};

// Either the body of a "200 OK" or where a redirect leads.
struct HttpAnswer {
  std::string body;
  std::string redirectUrl;
  // The server marked the end of the body only by hanging up, which is how a break looks too.
  bool mayBeCutShort = false;
};

// How far the body has come, for another thread to read.
struct HttpMeter {
  std::atomic<std::size_t> receivedBytes = 0;
  // 0 when the server does not say.
  std::atomic<std::size_t> expectedBytes = 0;
};

// One GET. It blocks, and has no time-out but `stop`. Throws std::runtime_error when it is stopped,
// and when the answer is a refusal, too large, or known to be incomplete.
HttpAnswer HttpGet(const HttpQuestion& question, HttpMeter& meter, const std::stop_token& stop);

}  // namespace purrlo::engine
