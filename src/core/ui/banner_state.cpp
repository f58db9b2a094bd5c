/*
 * Keeps the banner's state for one run and announces changes of visibility.
 */
#include "core/ui/banner_state.h"

#include "engine/base/per_run.h"

namespace purrlo::core {
namespace {

struct State {
  bool isShown = false;
  float extraTopOffset = 0;
};
PerRun<State> state;

}  // namespace

bool BannerState::IsShown() {
  return state->isShown;
}

float BannerState::ExtraTopOffset() {
  return state->extraTopOffset;
}

// Stored before it is raised, so listeners that ask IsShown get the new value.
void BannerState::SetShown(bool isShown) {
  state->isShown = isShown;
  OnChanged.Raise(isShown);
}

// Raises nothing: set it before SetShown for listeners to use it.
void BannerState::SetExtraTopOffset(float offset) {
  state->extraTopOffset = offset;
}

}  // namespace purrlo::core
