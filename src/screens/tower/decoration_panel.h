#pragma once

#include <functional>
#include <vector>

#include "core/records/shop_item_data.h"
#include "engine/base/ref.h"
#include "screens/tower/bottom_panel.h"
#include "screens/tower/decoration_item_view.h"

namespace purrlo::screens {

class DecorationSlot;

// The decorations that one slot offers, as shop cells: each is unlocked there, and an owned one
// chosen goes into the slot at once. Its cells stay while it shows the same slot again, and are
// made afresh for another.
class DecorationPanel : public BottomPanel {
 public:
  using CellTemplate = std::function<DecorationItemView&(Node& itemGroup)>;

  struct Parts {
    std::vector<core::AnimatedUI*> animatedUIs;
    CellTemplate cellTemplate;
    // The cells' parent, which lays them out in the slot's order.
    Node& itemGroup;
  };

  explicit DecorationPanel(Parts parts)
      : BottomPanel(parts.animatedUIs),
        cellTemplate_(std::move(parts.cellTemplate)),
        itemGroup_(parts.itemGroup) {}

  void Show(DecorationSlot& slot, Callback onClosed, const Callback& callback);
  // The close button: the slots' highlight goes too.
  void ClickClose();
  void HidePanel();

  // For the introduction; null while there are no cells.
  ShopItemView* FirstCell() const;
  const std::vector<Ref<ShopItemView>>& Cells() const { return listItems; }

 private:
  void RebuildCells();
  void UpdateSelected(const core::ShopItemData* selected);
  void OnSelectItem(ShopItemView& cell);
  void OnItemUnlock(const core::ShopItemData& item);
  void OnItemProgressionUpdate(const core::ShopItemData& item, int progression);
  void LogUnlock(const core::ShopItemData& item, int progression) const;

  CellTemplate cellTemplate_;
  Ref<Node> itemGroup_;
  std::vector<Ref<ShopItemView>> listItems;
  Ref<DecorationSlot> currentSlot;
};

}  // namespace purrlo::screens
