/*
 * Shows or hides a shelf's outline while that node exists.
 */
#include "gameplay/placement/shelf.h"

namespace purrlo::gameplay {

void Shelf::SetActive(bool isActive) {
  if (Node* shown = outline.Get()) shown->SetActive(isActive);
}

}  // namespace purrlo::gameplay
