#pragma once

#include <string>
#include <string_view>

namespace purrlo::monkey {

// The step under way, written to standard error if the program dies in it: by a signal, or by a
// sanitizer's report.
class CrashNote {
 public:
  static void Catch();
  static void Tell(std::string_view step);
  static std::string Last();
};

}  // namespace purrlo::monkey
