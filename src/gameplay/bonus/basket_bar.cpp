/*
 * Switches the bar off once a mouth meets it, and destroys its node on release.
 */
#include "gameplay/bonus/basket_bar.h"

#include "engine/scene/node.h"

namespace purrlo::gameplay {

void BasketBar::OnCollidingWithCat(SpriteView&) {
  Disable();
}

void BasketBar::TryRelease() {
  GetNode().Destroy();
}

}  // namespace purrlo::gameplay
