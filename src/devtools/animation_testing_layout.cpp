/*
 * Builds the animation test's screen from code and hands its parts to the AnimationTesting
 * component. A wall canvas lies behind the world, and a second canvas carries the menu frame, with
 * a sheet of controls at the foot and the stage above it. Heights on the sheet are added up from
 * constants, so the bands, the sheet and the stage's lower edge must be changed together. The
 * component is added once the parts that it refers to exist, and the back and arrow buttons are
 * connected to it last.
 */
#include "devtools/animation_testing_layout.h"

#include "devtools/developer_screen.h"
#include "devtools/long_note_lane.h"
#include "devtools/spawner_lane.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "gameplay/cats/cat_body.h"
#include "screens/kit/button.h"
#include "screens/kit/dropdown.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"

namespace purrlo::devtools {
namespace {

namespace kit = screens::kit;
using kit::Tone;

// Behind the world, so that the notes and the food fall over it.
constexpr Sorting kWallSorting{-Canvas::kOverlayLayer};

// Design pixels. The sheet of the controls, from its top down.
constexpr float kSheetPadding = 32;
constexpr float kNameHeight = 60;
constexpr float kSkinRowHeight = kit::kSmallestControl;
constexpr float kSectionGap = 24;
constexpr int kColumns = 3;
constexpr float kCellGap = 16;
// Three of these and two gaps take 3 * 296 + 2 * 16 = 920 across, within the sheet's padding.
constexpr Vec2 kActionButtonSize{296, kit::kSmallestControl};
// Three rows of kColumns hold the nine actions of kKeyMap. A tenth would need a fourth row here.
constexpr float kActionsHeight = 3 * kActionButtonSize.y + 2 * kCellGap;
// The legend's card reaches nearer the sheet's sides than the buttons, for three columns of lines.
constexpr float kGuideSide = 12;
constexpr float kGuidePadding = 20;
// Three lines and two gaps take 936 across. With the card's padding and its distance from the
// sheet's sides that makes 936 + 40 + 24 = 1000.
constexpr Vec2 kGuideLineSize{308, 46};
constexpr Vec2 kGuideLineGap{6, 10};
constexpr float kGuideKeysHeight = 3 * kGuideLineSize.y + 2 * kGuideLineGap.y;
constexpr float kGuideCaptionHeight = 46;
// Padding, two captions, three rows of keys, a gap and one row of pictures: 40 + 92 + 158 + 10 +
// 46 = 346. BuildGuide steps through the same terms, so a change here needs one there.
constexpr float kGuideHeight = 2 * kGuidePadding + 2 * kGuideCaptionHeight + kGuideKeysHeight +
                               kGuideLineGap.y + kGuideLineSize.y;
constexpr float kSheetHeight = kSheetPadding + kNameHeight + kSkinRowHeight + kSectionGap +
                               kActionsHeight + kSectionGap + kGuideHeight + kSheetPadding;
// The sheet reaches below the screen, so that its rounded foot does not show.
constexpr float kSheetBelow = 80;
// The key's part of a line of the legend, before its action.
constexpr float kKeyWidth = 110;

// The stage above the sheet: the lanes at its sides and the cat between.
constexpr float kLaneWidth = 220;
// The stage ends above the sheet's rounded corners, where the falling note goes out of sight.
constexpr float kStageAboveSheet = 48;
constexpr float kCatScale = 1.2f;
constexpr Vec2 kShadowSize{300, 52};
constexpr Color kShadow = kit::kInk.WithAlpha(0.12f);

// A band of the sheet, `top` below its top.
Node& AddSheetBand(Node& sheet, std::string name, float top, float height) {
  return kit::AddBand(sheet, std::move(name), anchor::kTop, top, height, kSheetPadding,
                      kSheetPadding);
}

// Over the whole of `parent`.
Node& AddGrid(Node& parent, std::string name, Vec2 cell, Vec2 gap) {
  Node& grid = parent.AddChild(std::move(name));
  grid.Rect().Fill();
  grid.Add<Grid>(Grid::Options{.columns = kColumns, .cellSize = cell, .spacing = gap});
  return grid;
}

Label& AddLabel(Node& parent, std::string name, const TextStyle& style, const Insets& margins) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Fill(margins);
  return node.Add<Label>("", style);
}

core::ButtonExtended& AddArrowButton(Node& row, std::string name, Vec2 side, bool pointsLeft) {
  core::ButtonExtended& button = kit::AddIconButton(
      row, {.name = std::move(name), .icon = "ui/next", .tone = Tone::Navigation});
  button.GetNode().Rect().Place(side, {0, 0}, kit::kIconButtonSize);
  // The one icon serves both directions, mirrored along x for the left.
  if (pointsLeft) button.GetNode().Find("Icon")->SetScale({-1, 1});
  return button;
}

struct SkinControls {
  Label& name;
  Dropdown& skinSelect;
  core::ButtonExtended& previous;
  core::ButtonExtended& next;
};

SkinControls BuildSkinControls(Node& sheet) {
  Node& nameBand = AddSheetBand(sheet, "NameRow", kSheetPadding, kNameHeight);
  Label& name = AddLabel(nameBand, "CharacterName", kit::OnPaper(kit::kBodyText), {});
  Node& row = AddSheetBand(sheet, "Skin", kSheetPadding + kNameHeight, kSkinRowHeight);
  core::ButtonExtended& previous = AddArrowButton(row, "PreviousCharacter", anchor::kLeft, true);
  core::ButtonExtended& next = AddArrowButton(row, "NextCharacter", anchor::kRight, false);
  // Leaves room for an arrow button and a gap on both sides, so that the list does not lie over
  // the arrows.
  const float beside = kit::kIconButtonSize.x + kCellGap;
  Node& place = row.AddChild("Place");
  place.Rect().Fill({.left = beside, .right = beside});
  kit::DropdownParts list = kit::AddDropdown(place, "SkinSelect");
  list.dropdown.GetNode().Rect().Fill();
  return {name, list.dropdown, previous, next};
}

struct Guide {
  Node& keys;
  Node& pictures;
};

Guide BuildGuide(Node& sheet, float top) {
  Node& card =
      kit::AddBand(sheet, "Guide", anchor::kTop, top, kGuideHeight, kGuideSide, kGuideSide);
  card.Add<Image>("ui/panel", kit::kCream);
  const TextStyle captionStyle = kit::FromTheLeft(kit::SoftOnPaper(kit::kSmallestText));
  const auto band = [&card](std::string name, float y, float height) -> Node& {
    return kit::AddBand(card, std::move(name), anchor::kTop, y, height, kGuidePadding,
                        kGuidePadding);
  };

  // Runs down the card: the keys' caption starts at 20, the keys at 66, the pictures' caption at
  // 234 and the pictures at 280. They end at 326, which leaves the lower padding of 20.
  float y = kGuidePadding;
  AddPlainText(band("KeysCaption", y, kGuideCaptionHeight), "Keys", captionStyle);
  y += kGuideCaptionHeight;
  Node& keys = AddGrid(band("Keys", y, kGuideKeysHeight), "Lines", kGuideLineSize, kGuideLineGap);
  y += kGuideKeysHeight + kGuideLineGap.y;
  AddPlainText(band("PicturesCaption", y, kGuideCaptionHeight), "Pictures", captionStyle);
  y += kGuideCaptionHeight;
  Node& pictures =
      AddGrid(band("Pictures", y, kGuideLineSize.y), "Lines", kGuideLineSize, kGuideLineGap);
  return {keys, pictures};
}

gameplay::CharacterAnimation& BuildCat(Node& stage) {
  // The cat's feet on the stage's foot, in the middle of its shadow.
  Node& shadow = kit::AddAt(stage, "Shadow", anchor::kBottom, {0, -kShadowSize.y / 2}, kShadowSize);
  shadow.Add<Image>("ui/disc", kShadow);
  // A seat without size is a single point, so the scale enlarges the cat from its feet and they
  // stay on the stage's foot.
  Node& seat = kit::AddAt(stage, "Cat", anchor::kBottom, {0, 0}, {0, 0});
  seat.SetScale(kCatScale);
  return gameplay::BuildCatView(seat, {.isInterface = true});
}

Node& AddLane(Node& stage, std::string name, Vec2 side) {
  Node& lane = stage.AddChild(std::move(name));
  // Both anchors have the same x, so the lane stretches with the stage's height while its width is
  // set by hand.
  lane.Rect().SetAnchors({{side.x, 0}, {side.x, 1}});
  // The pivot sits on the same side as the anchors, so the width grows inwards: from x 0 to the
  // right, from x 1 to the left.
  lane.Rect().SetPivot({side.x, 0.5f});
  lane.Rect().SetWidth(kLaneWidth);
  return lane;
}

// One line of the key legend, or of the list of pictures.
KeyMapGuide& BuildKeyMapGuide(Node& parent) {
  Node& line = parent.AddChild("KeyMapGuide");
  // Fills the whole line, under the action as well. A line for a picture hides its action, and the
  // sheet's name then has the full width.
  Label& key = AddLabel(line, "Key", kit::FromTheLeft(kit::OnPaper(kit::kSmallestText)), {});
  Label& action = AddLabel(line, "Action", kit::FromTheLeft(kit::SoftOnPaper(kit::kSmallestText)),
                           {.left = kKeyWidth});
  return line.Add<KeyMapGuide>(key, action);
}

// One button of the grid of actions, named and labelled once its action is known.
ActionButton& BuildActionButton(Node& parent) {
  core::ButtonExtended& button = kit::AddButton(
      parent,
      {.name = "ActionButton", .text = "Action", .tone = Tone::Go, .size = kActionButtonSize});
  // Taking the front of an empty list is undefined, so this counts on the button having a
  // localized text below it.
  services::LocalizedText& label = *button.GetNode().GetAllBelow<services::LocalizedText>().front();
  return button.GetNode().Add<ActionButton>(label);
}

}  // namespace

AnimationTesting& BuildAnimationTestingScene(Node& root) {
  kit::AddMenuWall(AddCanvas(root, "WallCanvas", kWallSorting));
  Node& canvas = AddCanvas(root, "AnimationTestingCanvas");
  // Without a wall of its own, since one on this canvas would not lie behind the world and would
  // cover the falling notes and food.
  kit::MenuFrameParts frame = kit::AddMenuFrame(canvas, "AnimationTesting", {.wall = false});
  frame.title.SetTextLocalized("Animation test");

  Node& sheet = frame.body.AddChild("Sheet");
  // Moved down and made taller by the same 80, so the sheet's top stays kSheetHeight above the
  // foot of the body.
  sheet.Rect().Place(anchor::kBottom, {0, -kSheetBelow},
                     {kit::kMenuColumnWidth, kSheetHeight + kSheetBelow});
  kit::Outlined(sheet, "ui/panel", kit::kPaper);
  const SkinControls skin = BuildSkinControls(sheet);
  // The same first terms as in kSheetHeight. A new band above the actions has to be added to both.
  const float actionsTop = kSheetPadding + kNameHeight + kSkinRowHeight + kSectionGap;
  Node& actions = AddGrid(AddSheetBand(sheet, "Actions", actionsTop, kActionsHeight), "Buttons",
                          kActionButtonSize, Vec2(kCellGap));
  const Guide guide = BuildGuide(sheet, actionsTop + kActionsHeight + kSectionGap);

  // Kept clear of the sheet by its visible height and 48 more; the part below the screen does not
  // count.
  Node& stage = kit::AddMenuColumn(frame.body, "Stage", 0, kSheetHeight + kStageAboveSheet);
  gameplay::CharacterAnimation& cat = BuildCat(stage);
  BuildLongNoteLane(root, AddLane(stage, "LongNoteLane", anchor::kLeft));
  BuildSpawnerLane(root, AddLane(stage, "SpawnerLane", anchor::kRight));

  // The component keeps references to these nodes and components, so they have to live as long as
  // it does. The two templates are plain functions, called later with the parent of each new line
  // or button.
  auto& scene = canvas.Add<AnimationTesting>(AnimationTesting::Parts{
      .character = cat,
      .skinSelect = skin.skinSelect,
      .keyTemplate = BuildKeyMapGuide,
      .descriptionGroup = guide.keys,
      .materialsGroup = guide.pictures,
      .characterName = skin.name,
      .buttonTemplate = BuildActionButton,
      .buttonGroup = actions,
  });
  // Connected only here, because the frame and the skin row are built before there is a scene to
  // call.
  frame.back.OnClick.Listen(scene, [&scene](core::ButtonID) { scene.OnBack(); });
  skin.previous.OnClick.Listen(scene, [&scene](core::ButtonID) { scene.PreviousCharacter(); });
  skin.next.OnClick.Listen(scene, [&scene](core::ButtonID) { scene.NextCharacter(); });
  return scene;
}

}  // namespace purrlo::devtools
