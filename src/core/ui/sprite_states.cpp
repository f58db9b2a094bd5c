/*
 * Puts the active or the inactive sprite on the node's image, and does nothing without one.
 */
#include "core/ui/sprite_states.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::core {

void SpriteStates::SetState(bool isActive) {
  Image* image = GetNode().Get<Image>();
  if (image == nullptr) return;
  image->sprite = isActive ? spriteActive : spriteInActive;
  if (useNativeSize) image->SetNativeSize();
}

}  // namespace purrlo::core
