/*
 * Builds the tuning panel's nodes from the table of rows, a card for each in the table's order,
 * and wires its buttons. BuildRow picks a builder by the row's widget; the builder makes the
 * labels and controls, then adds to the card a component that takes the row and references to
 * those parts, so the parts have to exist first. The listeners of the save and back buttons come
 * last, because they call the panel component.
 */
#include "devtools/gameplay_setting_panel_layout.h"

#include <string>

#include "devtools/tuning_rows.h"
#include "devtools/var_panel.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/slider.h"
#include "screens/kit/switch.h"
#include "screens/kit/text_field.h"

namespace purrlo::devtools {
namespace {

namespace kit = screens::kit;
using tuning::Row;
using tuning::Widget;

// Design pixels, as the settings screen's developer rows have them.
constexpr float kPadding = 40;
constexpr float kLineHeight = 140;
constexpr float kSliderTopLine = 100;
constexpr float kSliderFoot = 22;
constexpr float kValueWidth = 220;
constexpr Vec2 kPromptButton{280, kit::kSmallestControl};
constexpr Vec2 kOkButton{200, kit::kSmallestControl};
// The field and its button stand at the editor's top, so the added half padding, 20, is the paper
// left under them.
constexpr float kEditorHeight = kit::kSmallestControl + kPadding / 2;
constexpr float kFootHeight = 190;
constexpr Vec2 kSaveButton{640, kit::kButtonHeight};
// Where a paper button sets its word, as the kit's own do.
constexpr Insets kButtonTextMargins{.left = 28, .top = 10, .right = 28, .bottom = 22};

constexpr TextStyle kCaptionStyle = kit::FromTheLeft(kit::OnPaper(kit::kBodyText));

// The height is fixed here, which suits sliders and switches; a prompt's card changes its height,
// so BuildPrompt makes its own.
Node& AddCard(Node& column, const Row& row, float height) {
  Node& card = kit::AddRow(column, std::string(row.name) + "Row", height);
  kit::Outlined(card, "ui/panel", kit::kPaper);
  return card;
}

// On the top line of the card, clear of the control at its right.
Label& AddCaption(Node& card, float lineHeight, float controlWidth) {
  // Both anchors lie on the card's top edge, so the negative bottom margin gives the caption its
  // height: -140 puts its lower edge 140 under the top. On the right it leaves the control's width
  // and a padding on either side, 220 + 2 * 40 = 300 for a slider's number.
  Node& caption = card.AddChild("Caption");
  caption.Rect()
      .SetAnchors({anchor::kTopLeft, anchor::kTopRight})
      .SetMargins({.left = kPadding,
                   .top = 0,
                   .right = controlWidth + 2 * kPadding,
                   .bottom = -lineHeight});
  return caption.Add<Label>("", kCaptionStyle);
}

// Hangs the place a padding in from the top right corner and centres it in the line by half the
// height left over. A place as high as the line, such as a slider's number, gets an offset of 0.
Node& AddControlPlace(Node& card, std::string name, Vec2 size, float lineHeight) {
  return kit::AddAt(card, std::move(name), anchor::kTopRight,
                    {-kPadding, -(lineHeight - size.y) / 2}, size);
}

void BuildSlider(Node& column, const Row& row) {
  Node& card = AddCard(column, row, kSliderTopLine + kit::kSmallestControl + kSliderFoot);
  Label& caption = AddCaption(card, kSliderTopLine, kValueWidth);
  Node& valueNode = AddControlPlace(card, std::string(row.name) + "Value",
                                    {kValueWidth, kSliderTopLine}, kSliderTopLine);
  TextStyle valueStyle = kit::SoftOnPaper(kit::kBodyText);
  valueStyle.align = anchor::kRight;
  Label& value = valueNode.Add<Label>("", valueStyle);

  Node& track = card.AddChild("Track");
  // Placed from the top edge like the caption: the track runs from 100 down to 100 +
  // kSmallestControl, and kSliderFoot is what the card has left below it. The card's height is
  // summed from the same constants, so they must change together.
  track.Rect()
      .SetAnchors({anchor::kTopLeft, anchor::kTopRight})
      .SetMargins({.left = kPadding / 2,
                   .top = kSliderTopLine,
                   .right = kPadding / 2,
                   .bottom = -(kSliderTopLine + kit::kSmallestControl)});
  Slider& slider =
      kit::AddSlider(track, row.name, {.min = row.min, .max = row.max, .isWhole = row.isWhole});
  card.Add<VarPanelSlider>(row, VarPanelSlider::Parts{caption, slider, value});
}

void BuildToggle(Node& column, const Row& row) {
  Node& card = AddCard(column, row, kLineHeight);
  Label& caption = AddCaption(card, kLineHeight, kit::kSwitchSize.x);
  Node& place = AddControlPlace(card, "Control", kit::kSwitchSize, kLineHeight);
  Toggle& toggle = kit::AddSwitch(place, row.name, false);
  card.Add<VarPanelToggle>(row, VarPanelToggle::Parts{caption, toggle});
}

// The card grows by the line of the field while the number is being edited.
void BuildPrompt(Node& column, const Row& row) {
  const std::string name = row.name;
  Node& card = column.AddChild(name + "Row");
  kit::Outlined(card, "ui/panel", kit::kPaper);
  // The card gets no height of its own: it follows from its items, 140 for the line alone and
  // kEditorHeight more with the editor.
  card.Add<Stack>(Stack::Options{.stretches = true});

  Node& line = card.AddChild("Line");
  line.Add<StackItem>(StackItem::Options{.size = {0, kLineHeight}});
  Label& caption = AddCaption(line, kLineHeight, kPromptButton.x);
  Node& place = AddControlPlace(line, "Control", kPromptButton, kLineHeight);
  // Made without a text, because the label added below is the one that VarPanelPrompt receives for
  // the button's word.
  core::ButtonExtended& prompt =
      kit::AddButton(place, {.name = name, .tone = kit::Tone::Quiet, .size = kPromptButton});
  Node& promptText = prompt.GetNode().AddChild("Text");
  promptText.Rect().Fill(kButtonTextMargins);
  Label& value = promptText.Add<Label>("", kit::OnPaper(kit::kButtonText));

  Node& editor = card.AddChild("Editor");
  editor.Add<StackItem>(StackItem::Options{.size = {0, kEditorHeight}});
  Node& okPlace = kit::AddAt(editor, "Ok", anchor::kTopRight, {-kPadding, 0}, kOkButton);
  core::ButtonExtended& ok = kit::AddButton(
      okPlace, {.name = name + "OK", .text = "OK", .tone = kit::Tone::Go, .size = kOkButton});
  TextField& field = kit::AddTextField(editor, name + "Field", "");
  // Ends 200 + 2 * 40 = 280 short of the right edge, so that the OK button has a padding on both
  // sides.
  field.GetNode()
      .Rect()
      .SetAnchors({anchor::kTopLeft, anchor::kTopRight})
      .SetMargins({.left = kPadding,
                   .top = 0,
                   .right = kOkButton.x + 2 * kPadding,
                   .bottom = -kit::kSmallestControl});
  field.mostCharacters = 12;

  // The editor's node goes along with the field and button inside it, so that both can be shown or
  // hidden through one node.
  card.Add<VarPanelPrompt>(row, VarPanelPrompt::Parts{.varNameText = caption,
                                                      .promptButton = prompt,
                                                      .promptButtonText = value,
                                                      .inputField = field,
                                                      .okButton = ok,
                                                      .editor = editor});
}

void BuildRow(Node& column, const Row& row) {
  // A new kind of widget needs a case here: without one its rows would be missing from the panel,
  // with no error.
  switch (row.widget) {
    case Widget::Slider:
      BuildSlider(column, row);
      return;
    case Widget::Toggle:
      BuildToggle(column, row);
      return;
    case Widget::Prompt:
      BuildPrompt(column, row);
      return;
  }
}

}  // namespace

GameplaySettingPanel& BuildGameplaySettingPanel(Node& root) {
  DeveloperScreenParts parts = AddDeveloperScreen(root, "GameplaySettingPanel", "Gameplay tuning");
  for (const Row& row : tuning::kRows) BuildRow(parts.column, row);

  // Keeps the bottom 190 free for the foot; both use kFootHeight, so that the list and the save
  // button stay apart.
  parts.list.Rect().Fill({.bottom = kFootHeight});
  Node& foot = kit::AddAt(parts.frame.body, "Foot", anchor::kBottom, {0, 0}, {0, kFootHeight});
  foot.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  core::ButtonExtended& save = kit::AddButton(
      foot, {.name = "Save", .text = "Save", .tone = kit::Tone::Go, .size = kSaveButton});

  // Has to come before the listeners, which hold the panel by reference.
  auto& panel = parts.frame.root.Add<GameplaySettingPanel>(parts.frame.animations);
  parts.frame.back.OnClick.Listen(panel, [&panel](core::ButtonID) { panel.GoBack(); });
  save.OnClick.Listen(panel, [&panel](core::ButtonID) { panel.OnSaveClick(); });
  return panel;
}

}  // namespace purrlo::devtools
