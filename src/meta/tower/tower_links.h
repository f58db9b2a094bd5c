#pragma once

#include <memory>

#include "engine/base/event.h"

namespace purrlo::meta {

// What the tower's store needs of the floors around it: the star total that the scores keep and the
// building screen's cat panel. app/ plugs them in; until then there are no stars.
class TowerLinks {
 public:
  virtual ~TowerLinks() = default;

  // The stars of every song together. They are never spent.
  virtual int TotalStars() { return 0; }
  virtual void HideCharacterPanel() {}

  // The star total went from the first number to the second; app/ passes on the scores' event.
  static inline Event<int, int> OnTotalStarUpdated;

  static TowerLinks& Current();
  static void Use(std::unique_ptr<TowerLinks> links);
};

}  // namespace purrlo::meta
