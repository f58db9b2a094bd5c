/*
 * Builds one cell of the reward panel: a square holding a filled frame, an empty place, the
 * picture and a check, with a name band below. Both states are built at once, and
 * ItemBuildingReward later shows one or the other by switching nodes on and off. Sizes inside the
 * square are mostly shares of its side, so one builder serves cells of different sizes.
 */
#include "screens/tower/item_building_reward_layout.h"

#include "engine/ui/stack.h"
#include "screens/kit/list_look.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

// Design pixels. The picture keeps this far inside its frame; the check overhangs the corner.
constexpr float kRim = 7;
// Larger than the rim of 7, which leaves 3 pixels between the rim and the picture.
constexpr float kPictureInset = 10;
constexpr float kCheckShare = 0.34f;
constexpr float kCheckOverhang = 10;
constexpr float kEmptyIconShare = 0.42f;
constexpr float kNameHeight = 52;
constexpr float kNameText = 38;
// An empty place is a pale hollow in the paper, with a faint hint of what goes there.
constexpr Color kHollow = kit::kInk.WithAlpha(0.07f);
constexpr Color kHollowRim = kit::kInk.WithAlpha(0.16f);
constexpr Color kHint = kit::kInk.WithAlpha(0.22f);

Node& AddFilledFrame(Node& square) {
  return kit::AddCard(square, "Filled", kit::kChosenCardRim, kit::kChosenCard, kRim);
}

Node& AddEmptyPlace(Node& square, float side, const std::string& icon) {
  Node& empty = kit::AddCard(square, "Empty", kHollowRim, kit::kCream, kRim);
  // Relies on AddCard having made a child named "Face"; the result of Find is used without a
  // check.
  empty.Find("Face")->AddChild("Hollow").Add<Image>("ui/panel", kHollow);
  Node& hint = AddAt(empty, "Hint", anchor::kCenter, {0, 0}, Vec2(side * kEmptyIconShare));
  hint.Add<Image>(icon, kHint).keepsAspect = true;
  return empty;
}

// A teal disc with a white check on the picture's upper right corner.
Node& AddCheckCorner(Node& square, float side) {
  // For a side of 200 the disc is 68 across and its tick 40.8.
  const float size = side * kCheckShare;
  Node& check =
      AddAt(square, "Check", anchor::kTopRight, {kCheckOverhang, kCheckOverhang}, Vec2(size));
  kit::Outlined(check, "ui/disc", kit::kTeal);
  AddAt(check, "Tick", anchor::kCenter, {0, 0}, Vec2(size * 0.6f))
      .Add<Image>("ui/check", kWhite)
      .keepsAspect = true;
  return check;
}

}  // namespace

ItemBuildingReward& BuildItemBuildingReward(Node& row, const RewardCellLook& look) {
  // A side of 200 gives a cell of 200 by 252 with a name, and 200 by 200 without one. The stack
  // item below gets the same size, so the row leaves room for the name.
  const Vec2 size{look.side, look.side + (look.isNamed ? kNameHeight : 0)};
  Node& cell = row.AddChild(look.name);
  cell.Rect().Place(anchor::kCenter, {0, 0}, size);
  cell.Add<StackItem>(StackItem::Options{.size = size});

  Node& square = AddAt(cell, "Square", anchor::kTop, {0, 0}, Vec2(look.side));
  Node& filled = AddFilledFrame(square);
  Node& empty = AddEmptyPlace(square, look.side, look.emptyIcon);
  // The picture belongs to the square and not to the filled frame, so ShowFilled has to switch it
  // separately.
  Node& pictureNode = square.AddChild("Preview");
  pictureNode.Rect().Fill(Insets::All(kPictureInset));
  // Starts with no picture; SetDataCat or SetDataDecor gives it one.
  Image& preview = pictureNode.Add<Image>(Sprite());
  preview.keepsAspect = true;
  Node& check = AddCheckCorner(square, look.side);

  // Made even for a cell without a name, because Parts needs a text to refer to and SetLocked
  // writes to it. Such a cell only keeps the band inactive.
  Node& name = kit::AddBand(cell, "Name", anchor::kBottom, 0, kNameHeight);
  TextStyle style = kit::OnPaper(kNameText);
  style.wraps = false;
  services::LocalizedText& title = kit::AddText(name, "", style);
  name.SetActive(look.isNamed);

  auto& item = cell.Add<ItemBuildingReward>(ItemBuildingReward::Parts{
      .preview = preview,
      .imageUnlocked = filled,
      .imageLocked = empty,
      .imageCheckCorner = check,
      .textName = title,
  });
  // Leaves the new cell in one definite state, as an empty place; until this call neither the
  // filled frame nor the empty one has been switched off.
  item.SetLocked();
  return item;
}

}  // namespace purrlo::screens
