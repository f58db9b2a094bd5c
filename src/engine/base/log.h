/*
 * Formats messages and hands each one, with its severity, to the listeners of one shared event
 * before the call returns.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

#include "engine/base/event.h"

namespace purrlo::engine {

// NameOf turns these into the echoed text, so renaming one changes the output.
enum class Severity { Info, Warning, Error };

// The engine's log. It keeps nothing: whoever wants the lines listens. For the main thread only.
class Log {
 public:
  // The view is good only during the call: Info, Warning and Error pass a temporary string, so a
  // listener that keeps a line must copy it.
  static inline Event<Severity, std::string_view> OnLine;

  static void Write(Severity severity, std::string_view line) { OnLine.Raise(severity, line); }

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
  }

  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
  }

  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void EchoToTerminal(Lifetime during);
};

}  // namespace purrlo::engine
