/*
 * Switches a heart's nodes to match its life, passing over a node that is gone.
 */
#include "gameplay/lives/life_icon.h"

namespace purrlo::gameplay {

void LifeIcon::SetState(bool isActive, bool isActiveExtra) {
  if (active) active->SetActive(isActive);
  if (inActive) inActive->SetActive(!isActive);
  if (extra) extra->SetActive(isActiveExtra);
}

}  // namespace purrlo::gameplay
