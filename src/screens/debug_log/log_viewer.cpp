/*
 * Mirrors the recorder's lines into rows that carry a measured height. A change merely marks the
 * viewer stale and OnFrame refreshes once, so a burst of lines within one frame costs one reload.
 */
#include "screens/debug_log/log_viewer.h"

#include <algorithm>
#include <deque>

#include "engine/ui/layout.h"

namespace purrlo::screens {
namespace {

using core::LoggedLine;
using core::LogRecorder;

// Within this of the bottom, the list counts as following the newest line.
constexpr float kFollowingSlack = 8;

}  // namespace

void LogViewer::OnActivate() {
  isStale_ = true;
  Follow(LogRecorder::OnChanged, [this] { isStale_ = true; });
}

void LogViewer::OnFrame() {
  if (std::exchange(isStale_, false)) Refresh();
}

void LogViewer::Refresh() {
  const std::deque<LoggedLine>& lines = LogRecorder::Lines();
  std::vector<LogRow>& rows = *rows_;
  const std::uint64_t oldestKept = lines.empty() ? UINT64_MAX : lines.front().number;
  std::erase_if(rows, [oldestKept](const LogRow& row) { return row.number < oldestKept; });
  const std::uint64_t newestShown = rows.empty() ? 0 : rows.back().number;
  for (const LoggedLine& line : lines) {
    if (line.number > newestShown) {
      rows.push_back({line.number, line.severity, line.text, Measure(line.text)});
    }
  }

  ScrollView& view = list_->View();
  // Read before Reload, as the new rows change the range.
  const bool isFollowing = view.Scrolled() >= view.Range() - kFollowingSlack;
  const float scrolled = view.Scrolled();
  list_->Reload();
  view.SetScrolled(isFollowing ? view.Range() : std::min(scrolled, view.Range()));
}

float LogViewer::Measure(const std::string& text) {
  ruler_->SetText(text);
  return ruler_->PreferredLength(kVertical) + 2 * rowPadding_;
}

}  // namespace purrlo::screens
