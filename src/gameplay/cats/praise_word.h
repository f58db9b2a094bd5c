#pragma once

#include "engine/base/color.h"

namespace purrlo::gameplay {

// The word that pops up at a cat's mouth when it eats, as the eating effects drive it: once for
// a bite, pulsing for as long as a long note lasts. The praise-word label does it.
class PraiseWord {
 public:
  virtual ~PraiseWord() = default;

  virtual void ShowThenFadeOut() = 0;
  virtual void ZoomAndLoop() = 0;
  virtual void Hide() = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace purrlo::gameplay
