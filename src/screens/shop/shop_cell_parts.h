#pragma once

#include "core/controls/button_extended.h"
#include "core/ui/color_state.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "screens/kit/look.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// The pieces of a shop cell, shared by every cell in the shop's look: the shop's own items and
// the tower's cats.

// Design pixels, from the cell's top. A card with a soft rim, the item in its upper part, the
// name below it, and the button across the foot.
constexpr float kShopCellRim = 8;
constexpr float kShopCellInset = 16;
constexpr float kShopPictureTop = 20;
constexpr float kShopPictureHeight = 172;
constexpr float kShopPictureSide = 24;
constexpr float kShopButtonFoot = 18;
constexpr Vec2 kShopButtonSize{280, kit::kSmallestControl};

struct CellFrame {
  Node& cell;
  // The item's place, which a tap tries on.
  Node& picture;
  Node& chosen;
  services::LocalizedText& title;
};

// The cream card of `size`; the mint one laid over it while the item is the chosen one, with its
// check.
CellFrame AddCellFrame(Node& row, Vec2 size);

struct UnlockButton {
  core::ButtonExtended& button;
  Image& icon;
  services::LocalizedText& label;
  core::ColorState& face;
  Node& loading;
};

// Coins in sun, videos in lilac; the icon of how the item is had, and its price or progress.
UnlockButton AddUnlockButton(Node& cell, Vec2 size = kShopButtonSize);
core::ButtonExtended& AddChooseButton(Node& cell, Vec2 size = kShopButtonSize);
// The red dot of something new, and the lock of an item not had, on the cell's upper corners.
Node& AddDot(Node& cell);
Node& AddLock(Node& cell);

}  // namespace purrlo::screens
