/*
 * Builds the node tree of the cat panel and of its cells, and wires their buttons to the two
 * components that run them. BuildCharacterSelectPanel makes the sheet, the empty list and the lock
 * cover, and makes no cells: it hands BuildCharacterIcon and AddRow to the panel, which calls them
 * each time it fills the list. Parts that depend on state are all built up front, several of them
 * on the same spot, and the components switch them on and off. Positions count upward, so an
 * offset down from a top anchor is negative.
 */
#include "screens/tower/character_select_panel_layout.h"

#include "engine/audio/audio_clip.h"
#include "engine/draw/sprite_view.h"
#include "engine/ui/stack.h"
#include "screens/kit/list_look.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/shop/item_sheet.h"
#include "screens/shop/shop_cell_parts.h"
#include "screens/tower/bottom_panel_layout.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

constexpr const char* kTitleKey = "shop_tab_cats";
// Design pixels. Four cells a row across the sheet's body.
constexpr Vec2 kCellSize{222, 318};
// A full row is 4 x 222 + 3 x 16 = 936 wide.
constexpr float kCellGap = 16;
constexpr float kPictureTop = 16;
constexpr Vec2 kPictureSize{170, 150};
// 16 + 150 + 4 = 170 below the cell's top, so the name follows the picture if either of its sizes
// changes.
constexpr float kNameTop = kPictureTop + kPictureSize.y + 4;
constexpr float kNameHeight = 48;
constexpr float kNameText = 34;
// Centred in a cell 222 wide, this leaves 13 on each side. The check of a chosen cat has the same
// size and foot, so it takes the button's exact place.
constexpr Vec2 kButtonSize{196, 92};
constexpr float kButtonFoot = 14;
constexpr float kBadgeSize = 64;
constexpr float kBadgeText = 30;
constexpr float kBadgeInset = 10;
constexpr float kCheckSize = 48;
// The cover of a locked place.
constexpr float kPlaceLockSize = 124;
constexpr float kLockWordText = 56;
constexpr Vec2 kCoverButtonSize{300, kit::kSmallestControl};
constexpr const char* kUnlockPlaceSound = "audio/sfx/slot_unlock.mp3";

// The mint card and a check across the foot while the cat is the place's.
Node& AddSelectedMark(Node& cell) {
  Node& chosen = kit::AddCard(cell, "Chosen", kit::kChosenCardRim, kit::kChosenCard);
  Node& check = AddAt(chosen, "Check", anchor::kBottom, {0, kButtonFoot}, kButtonSize);
  kit::Outlined(check, "ui/button", kit::kTeal);
  Node& tick = AddAt(check, "Tick", anchor::kCenter, {0, 6}, Vec2(kCheckSize));
  tick.Add<Image>("ui/check").keepsAspect = true;
  // Hidden until CharacterIcon::UpdateSelected finds that this is the place's cat.
  chosen.SetActive(false);
  return chosen;
}

struct FloorBadge {
  Node& badge;
  Label& number;
};

// Added last to the cell, so that it lies over the picture's corner. The number fills the disc and
// does not wrap, which keeps its two digits on one line. It stays hidden until SetFloorNumber gets
// a floor above 0.
FloorBadge AddFloorBadge(Node& cell) {
  Node& badge =
      AddAt(cell, "Floor", anchor::kTopLeft, {kBadgeInset, -kBadgeInset}, Vec2(kBadgeSize));
  kit::Outlined(badge, "ui/disc", kit::kLilac);
  TextStyle style = kit::OverRoom(kBadgeText);
  style.wraps = false;
  Node& numberNode = badge.AddChild("Number");
  numberNode.Rect().Fill();
  Label& number = numberNode.Add<Label>("", style);
  badge.SetActive(false);
  return {badge, number};
}

// A row of the list, which lays its own cells out side by side.
Node& AddRow(Node& list) {
  Node& row = list.AddChild("Row");
  // The row is as tall as a cell, so the list can stack rows without asking the cells in them. It
  // has to follow kCellSize.
  row.Add<StackItem>(StackItem::Options{.size = {0, kCellSize.y}});
  row.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kCellGap});
  return row;
}

struct Cover {
  Node& node;
  UnlockButton unlock;
};

// Over the list while the place is locked: the place's lock, and its one button.
Cover AddLockCover(Node& body) {
  Node& cover = body.AddChild("LockedPlace");
  cover.Rect().Fill();
  cover.Add<Image>("ui/panel", kit::kPaper);
  cover.Add<TouchArea>();
  Node& lock = AddAt(cover, "Lock", anchor::kCenter, {0, 150}, Vec2(kPlaceLockSize));
  lock.Add<Image>("tower/kit/place_lock").keepsAspect = true;
  Node& word = AddAt(cover, "Word", anchor::kCenter, {0, 30}, {600, 80});
  kit::AddText(word, "building_locked", kit::OnPaper(kLockWordText));
  const UnlockButton unlock = AddUnlockButton(cover, kCoverButtonSize);
  unlock.button.GetNode().Rect().Place(anchor::kCenter, {0, -110}, kCoverButtonSize);
  // Named apart from the cells' own buttons, which are called "Unlock:" and the cat's id.
  unlock.button.GetNode().SetName("UnlockPlace");
  return {cover, unlock};
}

}  // namespace

// The picture, the name and the prices start empty, and SetData fills them. The order of the
// children is the order of drawing, so a new part has to be added at its proper depth.
CharacterIcon& BuildCharacterIcon(Node& row) {
  Node& cell = row.AddChild("Cell");
  cell.Rect().Place(anchor::kCenter, {0, 0}, kCellSize);
  cell.Add<StackItem>(StackItem::Options{.size = kCellSize});
  kit::AddCard(cell, "Card", kit::kCardRim, kit::kCream);
  Node& chosen = AddSelectedMark(cell);
  // This button sits on the cell's own node and takes clicks anywhere on it. CharacterIcon enables
  // it only for an owned cat, so a tap beside the unlock button of a cat for sale does nothing.
  auto& frame = cell.Add<core::ButtonExtended>(core::ButtonBase::Options{.pressingEffect = false});

  Node& picture = AddAt(cell, "Picture", anchor::kTop, {0, -kPictureTop}, kPictureSize);
  Image& preview = picture.Add<Image>(Sprite());
  preview.keepsAspect = true;
  Node& cover = picture.AddChild("Cover");
  cover.Rect().Fill();
  cover.Add<Image>("ui/panel", kit::kPaper.WithAlpha(0.45f));
  Node& name = kit::AddBand(cell, "Name", anchor::kTop, kNameTop, kNameHeight, 10, 10);
  TextStyle nameStyle = kit::OnPaper(kNameText);
  nameStyle.minSize = 26;
  services::LocalizedText& title = kit::AddText(name, "", nameStyle);

  core::ButtonExtended& choose = AddChooseButton(cell, kButtonSize);
  choose.GetNode().Rect().Place(anchor::kBottom, {0, kButtonFoot}, kButtonSize);
  // On the same spot as the choose button; CharacterIcon::UpdateUnlockState shows one of the two
  // at a time.
  const UnlockButton unlock = AddUnlockButton(cell, kButtonSize);
  unlock.button.GetNode().Rect().Place(anchor::kBottom, {0, kButtonFoot}, kButtonSize);
  const FloorBadge badge = AddFloorBadge(cell);

  auto& icon = cell.Add<CharacterIcon>(CharacterIcon::Parts{
      .preview = preview,
      .title = title,
      .selectedObject = chosen,
      .lockedCover = cover,
      .button = choose,
      .buttonFrame = frame,
      .buttonUnlock = unlock.button,
      .buttonIcon = unlock.icon,
      .buttonLabel = unlock.label,
      .unlockFace = unlock.face,
      .spriteCoin = Sprite("props/coin"),
      .spriteVideo = Sprite("ui/video"),
      .spriteCalendar = Sprite("ui/calendar"),
      .floorBadge = badge.badge,
      .floorNumber = badge.number,
  });
  choose.OnClick.Listen(icon, [&icon](core::ButtonID) { icon.OnClick(); });
  frame.OnClick.Listen(icon, [&icon](core::ButtonID) { icon.OnClick(); });
  unlock.button.OnClick.Listen(icon, [&icon](core::ButtonID) { icon.OnUnlockClick(); });
  return icon;
}

CharacterSelectPanel& BuildCharacterSelectPanel(Node& parent) {
  const BottomSheet sheet = AddBottomSheet(parent, "CharacterSelectPanel", kTitleKey);
  const ItemList list = AddItemList(sheet.body);
  // Built after the list so that it lies over the cells.
  const Cover cover = AddLockCover(sheet.body);
  // Over the cover, which reaches up under it.
  sheet.close.GetNode().BringToFront();
  // Two points without size, half a cell (159) inside the body's top and foot. A cell whose middle
  // lies between them is wholly in sight. The upper one is the panel's focusPointMax, since
  // heights grow upward.
  Node& focusTop = AddAt(sheet.body, "FocusTop", anchor::kTop, {0, -kCellSize.y / 2}, {0, 0});
  Node& focusBottom =
      AddAt(sheet.body, "FocusBottom", anchor::kBottom, {0, kCellSize.y / 2}, {0, 0});
  auto& panel = sheet.node.Add<CharacterSelectPanel>(CharacterSelectPanel::Parts{
      .animatedUIs = {&sheet.element},
      .cellTemplate = BuildCharacterIcon,
      .rowTemplate = AddRow,
      .itemGroup = list.list,
      .lockedBackground = cover.node,
      .buttonUnlock = cover.unlock.button,
      .buttonIcon = cover.unlock.icon,
      .buttonLabel = cover.unlock.label,
      .unlockFace = cover.unlock.face,
      .spriteCoin = Sprite("props/coin"),
      .spriteVideo = Sprite("ui/video"),
      .spriteCalendar = Sprite("ui/calendar"),
      .scrollRect = list.scroll,
      .focusPointMax = focusTop,
      .focusPointMin = focusBottom,
      .sfxUnlockCharacterSlot = AudioClip::Packaged(kUnlockPlaceSound),
  });
  sheet.close.OnClick.Listen(panel, [&panel](core::ButtonID) { panel.OnClickClose(); });
  cover.unlock.button.OnClick.Listen(panel, [&panel](core::ButtonID) { panel.OnUnlockClick(); });
  return panel;
}

}  // namespace purrlo::screens
