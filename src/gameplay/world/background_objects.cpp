/*
 * Passes showing and hiding on to each piece of a group.
 */
#include "gameplay/world/background_objects.h"

#include <algorithm>

namespace purrlo::gameplay {

void BackgroundObjects::Show() {
  for (BackdropPiece& object : objects) object.Show();
}

void BackgroundObjects::Hide(bool keepDressed) {
  for (BackdropPiece& object : objects) object.Hide(keepDressed);
}

// The empty check is needed because `all_of` is true for no elements. A piece whose node is gone
// also gives false.
bool BackgroundObjects::IsShown() const {
  return !objects.empty() && std::ranges::all_of(objects, [](const BackdropPiece& object) {
    const Node* node = object.Object();
    return node != nullptr && node->IsActiveSelf();
  });
}

}  // namespace purrlo::gameplay
