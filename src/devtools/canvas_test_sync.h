#pragma once

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::devtools {

// The readout of the note-sync test: the last bite's difference, red when it missed and green
// when it was in time, the misses, the bites counted, the share that missed and the note engine's
// resyncs. Its counts start with the scene and only grow.
class CanvasTestSync : public Component {
 public:
  struct Parts {
    // The five labels, shown while the test counts.
    Node& infoPanel;
    Label& deltaText;
    Label& missText;
    Label& totalText;
    Label& percentageText;
    Label& totalResyntCount;
  };

  explicit CanvasTestSync(Parts parts) : parts_(parts) {}

  int MissCount() const { return missCount; }
  int TotalCount() const { return totalCount; }

  // Counts the bite while the test counts, and redraws every label.
  void UpdateTexts(float delta, bool isMissed);
  // The tester counts, or stops counting.
  void OnTestSyncStateSwitched(bool testing);

 private:
  Parts parts_;
  int missCount = 0;
  int totalCount = 0;
  bool isCounting_ = false;
};

}  // namespace purrlo::devtools
