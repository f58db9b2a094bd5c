#pragma once

#include <string>

namespace purrlo::core {

// What is known of the build that is running.
struct BuildInfo {
  std::string version;
  // Grows with each release, so that a run can tell that the game was updated.
  int buildNumber = 0;
  std::string buildDate;

  static const BuildInfo& Current();
};

}  // namespace purrlo::core
