#pragma once

#include <limits>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "gameplay/placement/default_screen_position_percentage.h"

namespace purrlo::gameplay {

// Stands a cat at its share of the screen's height, and its shelf under its feet. On screens
// wider than 9:16 the shelves move apart, as the lanes do.
class CatScreenPercentage : public DefaultScreenPositionPercentage {
 public:
  struct Parts {
    // Where the cat meets its shelf: a point below the cat.
    Node& tableContactWorldPos;
    // The shelf of this cat, in the world; it does not move with the cat.
    Node& shelf;
    bool isLeft;
    float offset = 0;
  };

  explicit CatScreenPercentage(const Parts& parts)
      : DefaultScreenPositionPercentage(parts.offset),
        tableContactWorldPos(parts.tableContactWorldPos),
        shelf(parts.shelf),
        isLeft(parts.isLeft) {}

  // Null once the cat is gone.
  Node* GetTableContactPoint() const { return tableContactWorldPos.Get(); }
  bool IsLeft() const { return isLeft; }

 private:
  void OnPositionUpdated() override;

  Ref<Node> tableContactWorldPos;
  Ref<Node> shelf;
  bool isLeft;
  // Not yet recorded.
  float orginalShelfPosition = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace purrlo::gameplay
