#pragma once

#include "engine/base/event.h"

namespace purrlo::gameplay {

// The gameplay scene's manager: its two cats, the lives of a song and the rule that starts it.
// These are the signals that the cats' touch panels and the shelves on the interface follow.
class GameplaySceneManager {
 public:
  // Once at the start of the scene, right after the cats have been looked for.
  static inline Event<> OnFindObjectsFinish;
  // True while the cats glide into the shop, so that whatever stands on their line follows them
  // every frame; false when they are there.
  static inline Event<bool> MoveShelf;
};

}  // namespace purrlo::gameplay
