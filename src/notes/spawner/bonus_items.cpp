/*
 * Holds the BonusItems in use, at first a plain base object offering no stars or coins; passing
 * null to Use restores that.
 */
#include "notes/spawner/bonus_items.h"

#include "engine/base/per_run.h"

namespace purrlo::notes {
namespace {

struct State {
  std::unique_ptr<BonusItems> items = std::make_unique<BonusItems>();
};
PerRun<State> state;

}  // namespace

BonusItems& BonusItems::Current() {
  return *state->items;
}

void BonusItems::Use(std::unique_ptr<BonusItems> items) {
  state->items = items ? std::move(items) : std::make_unique<BonusItems>();
}

}  // namespace purrlo::notes
