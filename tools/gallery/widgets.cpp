/*
 * Builds each control as a small tree of nodes: a child of the given parent, its panel, icons and
 * labels, and then the control itself, wired to the parts it drives. The larger templates are made
 * from the smaller ones, so a toggle or a dropdown starts from AddPanel, and writing goes through
 * AddLabel. Buttons and toggles come placed at the centre of their parent with a fixed size;
 * sliders, dropdowns and text fields are left for the caller to place.
 */
#include "gallery/widgets.h"

#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;

constexpr float kControlHeight = 116;
constexpr float kTextSize = 44;

TextStyle FromTheLeft() {
  TextStyle style = kit::OnPaper(kTextSize);
  style.align = anchor::kLeft;
  return style;
}

// Place gives no size, since SetNativeSize takes it from the sprite afterwards; the other way
// round, the zero size would win.
Node& AddIcon(Node& parent, const char* sprite, Color color, Vec2 anchor, Vec2 offset = {0, 0}) {
  Node& icon = parent.AddChild("Icon");
  icon.Rect().Place(anchor, offset, {0, 0});
  icon.Add<Image>(sprite, color).SetNativeSize();
  return icon;
}

// Returns the scrolled content and not the list, so that the rows land in the stack. FitToContent
// makes that content as tall as its rows, which is what leaves something to scroll.
Node& AddOptionList(Node& list) {
  kit::Outlined(list, "ui/panel", kit::kPaper);
  ScrollView& view = AddScrollView(list, "Options", kVertical);
  view.GetNode().Rect().Fill(Insets::All(24));
  view.Content().Add<Stack>(Stack::Options{.stretches = true});
  view.Content().Add<FitToContent>(kVertical);
  return view.Content();
}

Button& AddOption(Node& rows, const Dropdown::Option& option, bool isChosen) {
  Node& row = rows.AddChild(option.text);
  row.Add<StackItem>(StackItem::Options{.size = {0, kControlHeight}});
  // The right margin of 90 keeps a long text clear of the check mark.
  AddLabel(row, option.text, FromTheLeft(), {.left = 16, .right = 90});
  if (isChosen) AddIcon(row, "ui/check", kit::kTeal, anchor::kRight);
  return row.Add<Button>();
}

}  // namespace

Node& AddPage(Node& root, Color background) {
  Node& canvas = AddCanvas(root, "Canvas");
  canvas.Add<Image>(background);
  return AddSafeArea(canvas);
}

Label& AddLabel(Node& parent, std::string text, const TextStyle& style, const Insets& margins) {
  Node& node = parent.AddChild("Label");
  // A node without a rect keeps its place, and the margins are then ignored.
  if (node.HasRect()) node.Rect().Fill(margins);
  return node.Add<Label>(std::move(text), style);
}

Node& AddPanel(Node& parent, std::string name, Color color) {
  Node& panel = parent.AddChild(std::move(name));
  kit::Outlined(panel, "ui/panel", color);
  return panel;
}

Button& AddButton(Node& parent, const std::string& text, Color color) {
  Node& node = parent.AddChild(text);
  node.Rect().Place(anchor::kCenter, {0, 0}, {320, 128});
  kit::Outlined(node, "ui/button", color);
  AddLabel(node, text, kit::OverRoom(52), {.left = 28, .top = 12, .right = 28, .bottom = 16});
  return node.Add<Button>();
}

Toggle& AddToggle(Node& parent, bool isOn) {
  Node& box = AddPanel(parent, "Toggle", kit::kPaper);
  box.Rect().Place(anchor::kCenter, {0, 0}, Vec2(kControlHeight));
  return box.Add<Toggle>(&AddIcon(box, "ui/check", kit::kTeal, anchor::kCenter), isOn);
}

Slider& AddSlider(Node& parent, const Slider::Range& range) {
  Node& node = parent.AddChild("Slider");
  Node& track = node.AddChild("Track");
  // The anchors run from side to side, so the margins leave 44 free at each end, and the negative
  // ones reach 22 above and 22 below the middle: a track 44 high.
  track.Rect().SetAnchors({anchor::kLeft, anchor::kRight}).SetMargins({44, -22, 44, -22});
  kit::Outlined(track, "ui/pill", kit::kPaper);
  Node& fill = track.AddChild("Fill");
  kit::Outlined(fill, "ui/pill", kit::kPink);
  return node.Add<Slider>(AddIcon(track, "ui/knob", kWhite, anchor::kCenter), &fill, range);
}

Dropdown& AddDropdown(Node& parent, std::vector<Dropdown::Option> options) {
  Node& node = AddPanel(parent, "Dropdown", kit::kPaper);
  Label& caption = AddLabel(node, "", FromTheLeft(), {.left = 40, .right = 110});
  AddIcon(node, "ui/arrow_down", kit::kLilac, anchor::kRight, {-24, 0});

  // The caption is held by reference and must live as long as the dropdown; it is a child of the
  // same node. It starts empty, and showChoice is what writes in it.
  const Dropdown::Look look{
      .showChoice = [&caption](const Dropdown::Option& option) { caption.SetText(option.text); },
      .buildList = AddOptionList,
      .buildRow = AddOption,
  };
  auto& dropdown = node.Add<Dropdown>(look, 4 * kControlHeight);
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

TextField& AddTextField(Node& parent, std::string hint) {
  Node& node = AddPanel(parent, "TextField", kit::kPaper);
  Node& inside = node.AddChild("Inside");
  inside.Rect().Fill({36, 12, 36, 12});
  // The clip sits on the inner node, so that a long text is cut short of the panel's edge while
  // the outline stays whole.
  inside.Add<Clip>();

  TextStyle style = FromTheLeft();
  style.wraps = false;
  style.minSize = 0;
  // The hint starts 8 in, clear of the caret, which is 5 wide and stands at the left edge of the
  // label while that is empty.
  Label& hintLabel = AddLabel(inside, std::move(hint), style, {.left = 8});
  hintLabel.SetAlpha(0.45f);
  Label& label = AddLabel(inside, "", style);
  // A child of the typed label, so that it shares the label's space and its clip.
  Node& caret = label.GetNode().AddChild("Caret");
  caret.Rect().Place(anchor::kLeft, {0, 0}, {5, 56});
  caret.Add<Image>(kit::kPink);
  return node.Add<TextField>(label, caret, &hintLabel.GetNode());
}

}  // namespace purrlo::gallery
