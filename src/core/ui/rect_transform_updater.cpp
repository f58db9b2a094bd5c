/*
 * Waits in a routine, then arranges the node's subtree at once.
 */
#include "core/ui/rect_transform_updater.h"

#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace purrlo::core {

void RectTransformUpdater::UpdateSize() {
  // The delay is handed over here, so changing `delayUpdate` affects later calls only. An earlier
  // wait goes on beside the new one.
  if (IsActive()) StartRoutine(RebuildLater(*this, delayUpdate));
}

Routine RectTransformUpdater::RebuildLater(Ref<RectTransformUpdater> updater, float delaySeconds) {
  if (delaySeconds != 0) {
    co_await RealSeconds(delaySeconds);
  } else {
    co_await NextFrame();
  }
  // The component may have gone during the wait.
  if (RectTransformUpdater* alive = updater.Get()) Arranger::ArrangeNow(alive->GetNode());
}

}  // namespace purrlo::core
