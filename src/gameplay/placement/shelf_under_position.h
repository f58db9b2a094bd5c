#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "gameplay/placement/default_screen_position_percentage.h"

namespace purrlo::gameplay {

// Holds the shelf line, the lower edge of the cats' shelves, where the wall of the room meets its
// table. Its node carries the tag "Shelf", by which the interface finds it.
class ShelfUnderPosition : public DefaultScreenPositionPercentage {
 public:
  static constexpr const char* kTag = "Shelf";

  ShelfUnderPosition(Node& shelfContactWorldPos, float offset = 0)
      : DefaultScreenPositionPercentage(offset), shelfContactWorldPos(shelfContactWorldPos) {}

  // Null once the line is gone.
  Node* GetShelfContactPoint() const { return shelfContactWorldPos.Get(); }

 private:
  Ref<Node> shelfContactWorldPos;
};

}  // namespace purrlo::gameplay
