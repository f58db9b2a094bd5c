/*
 * Prints log lines to stderr, such as "[Warning] text", for as long as the given lifetime is
 * alive.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/enum_names.h"

namespace purrlo::engine {

void Log::EchoToTerminal(Lifetime during) {
  OnLine.Listen(during, [](Severity severity, std::string_view line) {
    std::fputs(fmt::format("[{}] {}\n", NameOf(severity), line).c_str(), stderr);
  });
}

}  // namespace purrlo::engine
