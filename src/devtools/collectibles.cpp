/*
 * Moves the box along z by the frame's time, then destroys its own node once the box overlaps
 * another active one.
 */
#include "devtools/collectibles.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/system/time.h"

namespace purrlo::devtools {

void Collectibles::OnFrame() {
  objectTransform.z += speed * Time::Delta();
  const bool hits = std::ranges::any_of(DepthBox::Active(), [this](const DepthBox* other) {
    // The active boxes include this one, which would otherwise meet itself.
    return other != &objectTransform && objectTransform.Overlaps(*other);
  });
  if (hits) GetNode().Destroy();
}

}  // namespace purrlo::devtools
