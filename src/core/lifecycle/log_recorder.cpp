/*
 * Start opens the file, writes a heading for the run and then subscribes Keep to the engine's log.
 * From then on each line goes to the file, if there is one, and to a bounded queue in memory, and
 * OnChanged tells readers to look again.
 */
#include "core/lifecycle/log_recorder.h"

#include <fmt/chrono.h>

#include <ctime>
#include <optional>
#include <stdexcept>

#include "core/build_info.h"
#include "engine/base/per_run.h"
#include "engine/outside/journal.h"
#include "engine/storage/data_folder.h"
#include "engine/system/time.h"

namespace purrlo::core {
namespace {

struct State {
  bool isStarted = false;
  // None for a run without a data folder.
  std::optional<Journal> file;
  std::deque<LoggedLine> lines;
  std::uint64_t lineCount = 0;
};
PerRun<State> state;

std::optional<Journal> OpenFile() {
  try {
    // Without a data folder this throws, and the run is then recorded in memory only.
    return Journal(DataFolder::Path(LogRecorder::kFileName), LogRecorder::kFileBytes);
  } catch (const std::logic_error&) {
    return std::nullopt;
  }
}

std::string_view NameOf(Severity severity) {
  switch (severity) {
    case Severity::Warning:
      return "warning";
    case Severity::Error:
      return "error";
    default:
      return "info";
  }
}

void Keep(Severity severity, std::string_view text) {
  if (state->file) {
    // The columns line up: the time fills nine places, as in "   12.500", and the severity is
    // padded to seven.
    state->file->Append(
        fmt::format("{:9.3f} {:<7} {}", Time::Now(Clock::Real), NameOf(severity), text));
  }
  state->lines.push_back({++state->lineCount, severity, std::string(text)});
  // The 501st line pushes out the oldest, so 500 remain.
  if (state->lines.size() > LogRecorder::kKeptLines) state->lines.pop_front();
  LogRecorder::OnChanged.Raise();
}

}  // namespace

void LogRecorder::Start() {
  if (std::exchange(state->isStarted, true)) return;
  state->file = OpenFile();
  if (state->file) {
    // Runs follow one another in the file, each under a line of its own.
    state->file->Append(fmt::format("Purrlo Cats {} began at {:%FT%TZ}",
                                    BuildInfo::Current().version, fmt::gmtime(std::time(nullptr))));
  }
  Log::OnLine.Listen(ThisRun(), Keep);
}

const std::deque<LoggedLine>& LogRecorder::Lines() {
  return state->lines;
}

void LogRecorder::Clear() {
  // The count of lines is left alone, so numbers go on rising after a clear.
  state->lines.clear();
  OnChanged.Raise();
}

}  // namespace purrlo::core
