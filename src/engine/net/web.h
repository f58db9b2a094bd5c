#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/net/web_result.h"
#include "engine/system/time.h"

namespace purrlo::engine {

struct WebRequest {
  static constexpr std::size_t kMegabyte = 1 << 20;

  std::string url;
  // If given, the body is also stored there: whole, or not at all, and just before `onDone`. It is
  // then a failure when the server sends neither a length nor chunks, since a break would not show.
  std::filesystem::path saveAs;
  std::size_t maxBytes = 64 * kMegabyte;
  // It is given up when no byte of the body has come for so long, counted from its start.
  double stallSeconds = 10;
  Clock stallClock = Clock::Real;

  // From 0 to 1, once a frame up to the last. It stays 0 while the size is unknown.
  std::function<void(float)> onProgress;
  // Exactly once, in a later frame.
  std::function<void(WebResult)> onDone;
};

// Fetches files over http and https, beside the frames and never in their way.
class Web {
 public:
  // When `owner` ends, the request is cancelled: it calls nobody and stores nothing. So to be able
  // to cancel, hand it a Scope, and renew that.
  static void Get(Lifetime owner, WebRequest request);

  // While it is, a simulated clock must not outrun the real one, or every server would seem
  // stalled.
  static bool IsAnyRequestOpen();
};

}  // namespace purrlo::engine
