#include "gameplay/placement/cat_screen_percentage.h"

#include <cmath>

#include "core/game_system.h"

namespace purrlo::gameplay {

// From the shelf's first place, so that placing it again does not carry it further out.
void CatScreenPercentage::OnPositionUpdated() {
  Node* shelfNode = shelf.Get();
  const Node* contact = tableContactWorldPos.Get();
  if (shelfNode == nullptr || contact == nullptr) return;
  if (std::isnan(orginalShelfPosition)) orginalShelfPosition = shelfNode->WorldPosition().x;
  const float spread = core::GameSystem::RatioScale() - 1;
  const float x = isLeft ? orginalShelfPosition - spread : orginalShelfPosition + spread;
  shelfNode->SetWorldPosition({x, contact->WorldPosition().y});
}

}  // namespace purrlo::gameplay
