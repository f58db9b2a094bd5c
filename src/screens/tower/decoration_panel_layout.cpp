/*
 * Assembles the decoration sheet from the shared bottom sheet, a horizontal row and the close
 * button. The panel receives BuildDecorationCell as its template, so it can make cells itself
 * whenever its slot changes.
 */
#include "screens/tower/decoration_panel_layout.h"

#include "engine/ui/stack.h"
#include "screens/kit/placing.h"
#include "screens/shop/shop_item_layout.h"
#include "screens/tower/bottom_panel_layout.h"

namespace purrlo::screens {
namespace {

constexpr const char* kTitleKey = "building_decorations";
// A slot offers three decorations: a row of the shop's cells, a little smaller to fit the sheet.
constexpr int kCellsInRow = 3;
constexpr float kCellScale = 0.94f;
// Three cells have two gaps between them, hence one gap fewer than cells. This is the size before
// kCellScale: a row 1000 wide shows 940 wide.
constexpr Vec2 kRowSize{kCellsInRow * kShopCellSize.x + (kCellsInRow - 1) * kShopCellGap,
                        kShopCellSize.y};

}  // namespace

DecorationPanel& BuildDecorationPanel(Node& parent) {
  const BottomSheet sheet = AddBottomSheet(parent, "DecorationPanel", kTitleKey);
  Node& items = kit::AddAt(sheet.body, "Items", anchor::kCenter, {0, 0}, kRowSize);
  items.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kShopCellGap});
  items.SetScale(kCellScale);
  auto& panel = sheet.node.Add<DecorationPanel>(DecorationPanel::Parts{
      .animatedUIs = {&sheet.element},
      .cellTemplate = BuildDecorationCell,
      .itemGroup = items,
  });
  sheet.close.OnClick.Listen(panel, [&panel](core::ButtonID) { panel.ClickClose(); });
  return panel;
}

DecorationItemView& BuildDecorationCell(Node& itemGroup) {
  DecorationItemView* view = nullptr;
  // The callback writes to the local view by reference, so it has to run before BuildPictureCell
  // returns; the dereference at the end relies on that.
  BuildPictureCell(itemGroup,
                   {.rewardType = services::RewardType::decoration_unlock,
                    .location = core::CurrencySpendLocation::building_furniture_unlock,
                    .lockedPictureIsBadge = true},
                   [&view](Node& cell, ShopItemView::Parts parts) -> ShopItemView& {
                     view = &cell.Add<DecorationItemView>(std::move(parts));
                     return *view;
                   });
  return *view;
}

}  // namespace purrlo::screens
