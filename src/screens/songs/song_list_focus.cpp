/*
 * Chains a jump, an eased scroll and a coroutine that gives the list its elastic ends back,
 * holding the view by a reference checked before late use.
 */
#include "screens/songs/song_list_focus.h"

#include <algorithm>

namespace purrlo::screens {
namespace {

Routine RestoreElasticEnds(Ref<ScrollView> view) {
  co_await EndOfFrame();
  if (view) view->ends = ScrollView::Ends::Elastic;
}

}  // namespace

void FocusRow(RecyclingList& list, int row, std::function<void()> onFocused) {
  Ref<ScrollView> view = list.View();
  view->ends = ScrollView::Ends::Clamped;
  // Row 12 jumps to 7; row 3 jumps to 0.
  list.JumpTo(std::max(row - kFocusRowsBefore, 0));
  list.ScrollTo(row, kFocusShift, kFocusSeconds, Ease::OutQuad,
                [view, onFocused = std::move(onFocused)] {
                  if (onFocused) onFocused();
                  if (view) Routines::Start(Lifetime(*view), RestoreElasticEnds(view));
                });
}

}  // namespace purrlo::screens
