#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/base/event.h"
#include "engine/base/log.h"

namespace purrlo::core {

struct LoggedLine {
  // Counts up through the run, so that a reader can tell which lines it has seen.
  std::uint64_t number = 0;
  Severity severity = Severity::Info;
  std::string text;
};

// Keeps the engine's log for whoever comes to read it: every line goes into "log.txt" in the data
// folder, which never grows past a megabyte, and the latest few hundred stay in memory for the
// on-screen viewer.
class LogRecorder {
 public:
  static constexpr std::size_t kKeptLines = 500;
  static constexpr std::uintmax_t kFileBytes = 1 << 20;
  static constexpr const char* kFileName = "log.txt";

  // Once the engine has made the data folder and before the first scene, so that the record
  // begins with the run. Later calls in the same run do nothing.
  static void Start();

  // The oldest first.
  static const std::deque<LoggedLine>& Lines();
  // Forgets the kept lines; the file keeps them.
  static void Clear();
  // A line was kept, or the lines were cleared.
  static inline Event<> OnChanged;
};

}  // namespace purrlo::core
