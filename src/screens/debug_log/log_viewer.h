#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/log_recorder.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"

namespace purrlo::screens {

// One line of the log as the viewer shows it.
struct LogRow {
  std::uint64_t number;
  Severity severity;
  std::string text;
  // Along the list, in design pixels.
  float length;
};
// Shared between the viewer, which fills them, and its list's cells, which show them.
using LogRows = std::shared_ptr<std::vector<LogRow>>;

// The latest lines of the log in a list that scrolls, the newest at the bottom. While the list is
// at its bottom it follows new lines; scrolled up, it stays where the reader left it.
class LogViewer : public Component {
 public:
  struct Look {
    // Measures each line at the width of a row, and is never shown.
    Label& ruler;
    // Above and below a line's text, in design pixels.
    float rowPadding = 0;
  };

  LogViewer(RecyclingList& list, LogRows rows, const Look& look)
      : list_(list), rows_(std::move(rows)), ruler_(look.ruler), rowPadding_(look.rowPadding) {}

 private:
  void OnActivate() override;
  void OnFrame() override;

  // Takes in the lines that came since the last time and lets go of those that were dropped.
  void Refresh();
  float Measure(const std::string& text);

  Ref<RecyclingList> list_;
  LogRows rows_;
  Ref<Label> ruler_;
  float rowPadding_;
  bool isStale_ = true;
};

}  // namespace purrlo::screens
