#pragma once

#include <string>

namespace purrlo::engine {

// How a web request ended.
struct WebResult {
  // Empty after a failure, unless all that failed was writing it to its file.
  std::string body;
  // Empty after a success.
  std::string error;
  // The failure was the time-out.
  bool hasStalled = false;

  bool Succeeded() const { return error.empty(); }
};

}  // namespace purrlo::engine
