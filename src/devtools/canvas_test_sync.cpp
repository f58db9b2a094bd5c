/*
 * Each counted bite raises the counts first and then writes the labels from them, so the readout
 * includes the bite just made.
 */
#include "devtools/canvas_test_sync.h"

#include <fmt/core.h>

#include "devtools/number_text.h"
#include "notes/items/eatable_move.h"

namespace purrlo::devtools {
namespace {

constexpr Color kMissed{1, 0, 0, 1};
constexpr Color kInSync{0, 1, 0, 1};

}  // namespace

void CanvasTestSync::UpdateTexts(float delta, bool isMissed) {
  if (!isCounting_) return;
  ++totalCount;
  parts_.deltaText.SetText(FixedText(delta, 4));
  parts_.deltaText.color = isMissed ? kMissed : kInSync;
  if (isMissed) ++missCount;
  parts_.missText.SetText(fmt::format("Miss: {}", missCount));
  parts_.totalText.SetText(fmt::format("Total: {}", totalCount));
  // The total was raised above, so the divisor is at least 1; 3 misses in 8 bites give 300 / 8 =
  // 37.5.
  const float percentage = static_cast<float>(missCount) * 100 / static_cast<float>(totalCount);
  parts_.percentageText.SetText(FixedText(percentage, 1) + "%");
  parts_.totalResyntCount.SetText(
      fmt::format("Total Resync Count = {}", notes::EatableMove::resync_count));
}

// Both counts stay as they are, so a later run adds to the earlier one.
void CanvasTestSync::OnTestSyncStateSwitched(bool testing) {
  isCounting_ = testing;
  parts_.infoPanel.SetActive(testing);
}

}  // namespace purrlo::devtools
