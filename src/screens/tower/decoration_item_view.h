#pragma once

#include "engine/base/ref.h"
#include "screens/shop/shop_item_view.h"

namespace purrlo::screens {

class DecorationSlot;

// The shop's cell of one decoration in the decoration panel, which also knows the slot that the
// decoration would go in. It unlocks and chooses just as a shop cell does.
class DecorationItemView : public ShopItemView {
 public:
  using ShopItemView::ShopItemView;

  Ref<DecorationSlot> decorationSlot;
};

}  // namespace purrlo::screens
