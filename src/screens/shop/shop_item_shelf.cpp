/*
 * Switches a shop row between its two spacings: the cells' offset, their gap and, for a stack
 * item, the row's height.
 */
#include "screens/shop/shop_item_shelf.h"

namespace purrlo::screens {

void ShopItemShelf::SetCompactMode(bool compact) {
  const Spacing& spacing = compact ? itemPositionCompact_ : itemPositionDefault_;
  listItems_->GetNode().Rect().SetOffset(spacing.itemPosition);
  listItems_->options.spacing = spacing.gap;
  if (auto* item = GetNode().Get<StackItem>()) item->options.size.y = spacing.height;
}

}  // namespace purrlo::screens
