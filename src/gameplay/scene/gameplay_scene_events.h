#pragma once

#include "engine/base/event.h"

namespace purrlo::gameplay {

// What the gameplay scene's manager tells the parts of the scene, which follow it without knowing
// the manager. The manager carries them under its own name.
struct GameplaySceneEvents {
  // Once at the start of the scene, right after the cats have been looked for.
  static inline Event<> OnFindObjectsFinish;
  // True while the cats glide up to their stage above the shop or back down, so that whatever
  // stands on their line follows them every frame; false when they are there.
  static inline Event<bool> MoveShelf;
};

}  // namespace purrlo::gameplay
