/*
 * Builds the pieces of a cell as nodes and returns references to the parts that a view drives
 * later. AddCellFrame comes first, since the other functions hang their piece on the cell that it
 * makes. Texts that depend on the item start empty, and the marks of a passing state (chosen,
 * loading, disabled, new) start hidden.
 */
#include "screens/shop/shop_cell_parts.h"

#include "core/ui/auto_rotate.h"
#include "engine/ui/button.h"
#include "engine/ui/stack.h"
#include "screens/kit/list_look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

// Design pixels, from the cell's top.
constexpr float kNameTop = kShopPictureTop + kShopPictureHeight;
// Room for a long name on two lines.
constexpr float kNameHeight = 96;
constexpr float kNameText = 42;
constexpr float kButtonIconSize = 56;
constexpr float kButtonIconInset = 16;
constexpr float kButtonIconGap = 6;
constexpr float kButtonText = 44;
constexpr float kLoadingSize = 64;
// Degrees a second.
constexpr float kLoadingTurn = -360;
constexpr float kDotSize = 44;
constexpr float kLockSize = 56;

}  // namespace

// The size is given twice, to the rectangle and to the StackItem, so that a stack holding the cell
// lays it out at the size it is drawn. The picture keeps a side of 24 at each edge: a cell 310
// wide has a picture of 310 - 48 = 262.
CellFrame AddCellFrame(Node& row, Vec2 size) {
  Node& cell = row.AddChild("Cell");
  cell.Rect().Place(anchor::kCenter, {0, 0}, size);
  cell.Add<StackItem>(StackItem::Options{.size = size});
  kit::AddCard(cell, "Card", kit::kCardRim, kit::kCream, kShopCellRim);
  Node& chosen = kit::AddCard(cell, "Chosen", kit::kChosenCardRim, kit::kChosenCard, kShopCellRim);
  // The check takes the place and the default size of the buttons at the foot, so a chosen item
  // has its tick where the button would be.
  Node& check = AddAt(chosen, "Check", anchor::kBottom, {0, kShopButtonFoot}, kShopButtonSize);
  kit::Outlined(check, "ui/button", kit::kTeal);
  Node& tick = AddAt(check, "Tick", anchor::kCenter, {0, 6}, Vec2(kButtonIconSize));
  tick.Add<Image>("ui/check").keepsAspect = true;
  chosen.SetActive(false);

  Node& picture = AddAt(cell, "Picture", anchor::kTop, {0, -kShopPictureTop},
                        {size.x - 2 * kShopPictureSide, kShopPictureHeight});
  // The button has no listener yet; whoever wires the cell finds it on the picture's node.
  picture.Add<Button>();
  Node& name = kit::AddBand(cell, "Name", anchor::kTop, kNameTop, kNameHeight, kShopCellInset,
                            kShopCellInset);
  services::LocalizedText& title = kit::AddText(name, "", kit::OnPaper(kNameText));
  return {cell, picture, chosen, title};
}

UnlockButton AddUnlockButton(Node& cell, Vec2 size) {
  Node& node = AddAt(cell, "Unlock", anchor::kBottom, {0, kShopButtonFoot}, size);
  Image& faceImage = kit::Outlined(node, "ui/button", kit::kSun);
  auto& face = node.Add<core::ColorState>(&faceImage, kit::kLilac, kit::kSun);
  // The icon beside the words; without one, as for a free item, the words take the whole face.
  Node& row = node.AddChild("Row");
  row.Rect().Fill();
  row.Add<Stack>(
      Stack::Options{.axis = kHorizontal,
                     .spacing = kButtonIconGap,
                     .padding = {.left = kButtonIconInset, .top = 10, .right = 18, .bottom = 22},
                     .stretches = true});
  Node& iconNode = row.AddChild("Icon");
  iconNode.Add<StackItem>(StackItem::Options{.size = Vec2(kButtonIconSize)});
  Image& icon = iconNode.Add<Image>("props/coin");
  icon.keepsAspect = true;
  Node& words = row.AddChild("Label");
  // The weight gives the words the width that the icon leaves: on a button 280 wide, 280 - 16 - 56
  // - 6 - 18 = 184.
  words.Add<StackItem>(StackItem::Options{.weight = 1});
  TextStyle style = kit::OverRoom(kButtonText);
  style.wraps = false;
  services::LocalizedText& label = kit::AddText(words, "", style);
  // The words have 10 above and 22 below, so their middle lies (22 - 10) / 2 = 6 over the face's
  // middle; the ring is raised by the same 6 to turn on their line.
  Node& loading = AddAt(node, "Loading", anchor::kCenter, {0, 6}, Vec2(kLoadingSize));
  loading.Add<Image>("ui/ring");
  loading.Add<core::AutoRotate>(kLoadingTurn);
  loading.SetActive(false);
  // A button that cannot be pressed is a pale one.
  Node& disabled = node.AddChild("Disabled");
  disabled.Rect().Fill();
  disabled.Add<Image>("ui/button", kit::kPaper.WithAlpha(0.6f));
  disabled.SetActive(false);
  // The button comes after the pale overlay because it takes the overlay's pointer as an object to
  // show while it is disabled.
  auto& button = node.Add<core::ButtonExtended>(
      core::ButtonBase::Options{.soundFx = AudioClip::Packaged("audio/sfx/click.mp3")},
      core::ButtonExtended::States{.onDisabledObjects = {&disabled}});
  return {button, icon, label, face, loading};
}

// It stands on the same spot as the unlock button, and neither function hides its own, so the
// choice between them is left to the view. Its words are the same for any item, which is why no
// label is returned.
core::ButtonExtended& AddChooseButton(Node& cell, Vec2 size) {
  Node& node = AddAt(cell, "Choose", anchor::kBottom, {0, kShopButtonFoot}, size);
  kit::Outlined(node, "ui/button", kit::kPaper);
  Node& words = node.AddChild("Label");
  words.Rect().Fill({.left = 18, .top = 10, .right = 18, .bottom = 22});
  TextStyle style = kit::OnPaper(kButtonText);
  style.wraps = false;
  kit::AddText(words, "button_choose", style);
  return node.Add<core::ButtonExtended>(
      core::ButtonBase::Options{.soundFx = AudioClip::Packaged("audio/sfx/click.mp3")});
}

Node& AddDot(Node& cell) {
  Node& dot =
      AddAt(cell, "Dot", anchor::kTopRight, {-kShopCellInset, -kShopCellInset}, Vec2(kDotSize));
  kit::Outlined(dot, "ui/disc", kit::kRed);
  dot.SetActive(false);
  return dot;
}

// Unlike the dot, the lock starts visible. Its Image is on the returned node itself, where
// BuildPictureCell may look for it.
Node& AddLock(Node& cell) {
  Node& lock =
      AddAt(cell, "Lock", anchor::kTopLeft, {kShopCellInset, -kShopCellInset}, Vec2(kLockSize));
  lock.Add<Image>("ui/lock", kit::kInk.WithAlpha(0.75f)).keepsAspect = true;
  return lock;
}

}  // namespace purrlo::screens
