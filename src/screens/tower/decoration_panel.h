#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "screens/shop/shop_item_view.h"
#include "screens/tower/bottom_panel.h"

namespace purrlo::screens {

class DecorationSlot;

// The decorations that one slot offers, as shop cells: each is unlocked there, and an owned one
// chosen goes into the slot at once.
class DecorationPanel : public BottomPanel {
 public:
  using BottomPanel::BottomPanel;

  void Show(DecorationSlot& slot, Callback onClosed, Callback callback);
  // The close button: the slots' highlight goes too.
  void ClickClose();
  void HidePanel();

  // For the introduction; null while there are no cells.
  ShopItemView* FirstCell() const;
};

}  // namespace purrlo::screens
