/*
 * Holds one shared list of time windows in milliseconds that grows in call order and empties on
 * Clear; Add neither sorts, merges nor checks them.
 */
#include "notes/chart/mini_windows.h"

#include "engine/base/per_run.h"

namespace purrlo::notes {
namespace {

PerRun<std::vector<core::MiniNoteTimeLimit>> windows;

}  // namespace

const std::vector<core::MiniNoteTimeLimit>& MiniWindows::All() {
  return *windows;
}

void MiniWindows::Add(double startMilliseconds, double endMilliseconds) {
  windows->push_back({startMilliseconds, endMilliseconds});
}

void MiniWindows::Clear() {
  windows->clear();
}

}  // namespace purrlo::notes
