#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/stack.h"

namespace purrlo::screens {

// One row of cells on a shop page. A row of four stands smaller cells closer together, in a
// lower row, than a row of three.
class ShopItemShelf : public Component {
 public:
  // How the row lays its cells out, in design pixels.
  struct Spacing {
    // The cells' own place in the row.
    Vec2 itemPosition{0};
    // Between the cells' rectangles, which a smaller cell keeps at full size.
    float gap = 0;
    float height = 0;
  };

  ShopItemShelf(Stack& listItems, Spacing itemPositionDefault, Spacing itemPositionCompact)
      : listItems_(listItems),
        itemPositionDefault_(itemPositionDefault),
        itemPositionCompact_(itemPositionCompact) {}

  // Where the row's cells go.
  Node& ListItems() const { return listItems_->GetNode(); }
  void SetCompactMode(bool compact);

 private:
  Ref<Stack> listItems_;
  Spacing itemPositionDefault_;
  Spacing itemPositionCompact_;
};

}  // namespace purrlo::screens
