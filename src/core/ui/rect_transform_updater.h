#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace purrlo::core {

// Lays its subtree out again a little after it is switched on, for content that is filled in by
// then and must be in place before the frame ends.
class RectTransformUpdater : public Component {
 public:
  // Real seconds to wait; with 0, one frame.
  explicit RectTransformUpdater(float delayUpdate = 0) : delayUpdate(delayUpdate) {}

  // Lays it out again, after the same wait, when it is active.
  void UpdateSize();

  float delayUpdate;

 private:
  void OnActivate() override { UpdateSize(); }

  static Routine RebuildLater(Ref<RectTransformUpdater> updater, float delaySeconds);
};

}  // namespace purrlo::core
