#pragma once

#include "engine/scene/node.h"
#include "meta/tower/tower_data.h"

namespace purrlo::screens {

// A part of the tower that reads the tower's data: the tower hands its own to each floor.
class BuildingComponent : public Component {
 public:
  explicit BuildingComponent(meta::TowerData& tower) : towerDataAsset(tower) {}

  meta::TowerData& towerDataAsset;
};

}  // namespace purrlo::screens
