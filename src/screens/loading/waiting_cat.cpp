#include "screens/loading/waiting_cat.h"

#include "engine/base/random.h"

namespace purrlo::screens {

void WaitingCat::OnActivate() {
  // Out of step, or the two would blink and wag as one.
  const float headStart = Random::ForLooks().Between(0, 1);
  skeleton_.Play("idle", {.loops = true, .startAt = headStart});
  skeleton_.Play("tail", {.track = 1, .loops = true, .startAt = headStart});

  Follow(body_.OnClick, [this] {
    StopRoutines();
    StartRoutine(EnjoyPetting());
  });
}

Routine WaitingCat::EnjoyPetting() {
  hearts_.Play();
  skeleton_.Play("victory");
  co_await RealSeconds(skeleton_.Duration("victory"));
  skeleton_.Play("idle", {.loops = true});
}

}  // namespace purrlo::screens
