#include "screens/survey/survey_layout.h"

#include "core/ui/animated_ui_fade.h"
#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/cat_portrait.h"
#include "screens/kit/dialog.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;
using kit::AddRow;

// Design pixels.
constexpr float kCatsHeight = 300;
constexpr Vec2 kPortraitSize{300, 300};
// The two cats lean in towards the words between them.
constexpr float kPortraitSpread = 170;
constexpr float kDescriptionHeight = 90;
constexpr float kSpecialTitleHeight = 150;
constexpr float kQuestionHeight = 190;
constexpr float kOptionHeight = kit::kButtonHeight;
constexpr float kOptionSpacing = 28;
constexpr float kSkipHeight = kit::kSmallestControl;
constexpr Insets kOptionMargins{.left = 28, .top = 10, .right = 28, .bottom = 22};

// A line of words in a row of its own.
struct Line {
  services::LocalizedText& text;
  Node& row;
};

Line AddLine(Node& body, std::string name, float height, const TextStyle& style) {
  Node& row = AddRow(body, std::move(name), height);
  return {kit::AddText(row, "", style), row};
}

// The two cats of the player's choice, side by side.
Node& AddCats(Node& body) {
  Node& row = AddRow(body, "Cats", kCatsHeight);
  kit::AddCatPortrait(AddAt(row, "Left", anchor::kCenter, {-kPortraitSpread, 0}, kPortraitSize),
                      true);
  kit::AddCatPortrait(AddAt(row, "Right", anchor::kCenter, {kPortraitSpread, 0}, kPortraitSize),
                      false);
  return row;
}

core::ColorState& PaintWhenChosen(Node& node, Graphic& graphic, Color chosen, Color otherwise) {
  return node.Add<core::ColorState>(&graphic, chosen, otherwise);
}

// An answer: ink words on a paper button, white on teal once chosen. Named after the answer once
// it has one.
SurveyOptionUI& BuildOption(Node& parent) {
  core::ButtonExtended& button = kit::AddButton(
      parent, {.name = "Option", .tone = kit::Tone::Quiet, .size = {0, kOptionHeight}});
  Node& node = button.GetNode();
  services::LocalizedText& text =
      kit::AddText(node, "", kit::OnPaper(kit::kButtonText), kOptionMargins);
  Image& face = *node.Get<Image>();
  core::ColorState& background = PaintWhenChosen(node, face, kit::kTeal, kit::kPaper);
  core::ColorState& words = PaintWhenChosen(node, text.Text(), kWhite, kit::kInk);
  return node.Add<SurveyOptionUI>(SurveyOptionUI::Parts{
      .optionText = text,
      .background = face,
      .colorStateBG = background,
      .colorStateText = words,
      .button = button,
  });
}

// The skip answer: soft words alone under the answers, which turn to ink once chosen.
SurveyOptionUI& BuildSkipOption(Node& body) {
  Node& node = AddRow(body, "decline", kSkipHeight);
  Image& face = node.Add<Image>(kWhite.WithAlpha(0));
  auto& button = node.Add<core::ButtonExtended>(core::ButtonBase::Options{
      .soundFx = AudioClip::Packaged("audio/sfx/click.mp3"),
  });
  const TextStyle soft = kit::SoftOnPaper(kit::kBodyText);
  services::LocalizedText& text = kit::AddText(node, "", soft);
  core::ColorState& background = PaintWhenChosen(node, face, kit::kCream, kWhite.WithAlpha(0));
  core::ColorState& words = PaintWhenChosen(node, text.Text(), kit::kInk, soft.color);
  node.SetActive(false);
  return node.Add<SurveyOptionUI>(SurveyOptionUI::Parts{
      .optionText = text,
      .background = face,
      .colorStateBG = background,
      .colorStateText = words,
      .button = button,
  });
}

}  // namespace

SurveyPageUI& BuildSurveyPage(Node& parent) {
  kit::DialogParts dialog = kit::AddDialog(parent, "SurveyPageUI", {});
  // The pages say all in their own lines.
  dialog.title.GetNode().Parent()->SetActive(false);
  Node& body = dialog.body;
  body.Add<Group>();
  auto& fade = body.Add<core::AnimatedUIFade>();
  // The page keeps its place while its words come and go.
  fade.deactivateOnDisappear = false;

  Node& cats = AddCats(body);
  Line description =
      AddLine(body, "SpecialDescription", kDescriptionHeight, kit::SoftOnPaper(kit::kTitleText));
  Line specialTitle =
      AddLine(body, "SpecialTitle", kSpecialTitleHeight, kit::OnPaper(kit::kScoreText));
  Line question = AddLine(body, "Question", kQuestionHeight, kit::OnPaper(kit::kTitleText));

  Node& options = AddRow(body, "Options", SurveyPageUI::kLeastHeight);
  options.Add<Clip>();
  Node& optionParent = options.AddChild("List");
  optionParent.Rect().Fill();
  optionParent.Add<Stack>(
      Stack::Options{.spacing = kOptionSpacing, .align = anchor::kTop, .stretches = true});
  SurveyOptionUI& skip = BuildSkipOption(body);

  auto& page = dialog.root.Add<SurveyPageUI>(SurveyPageUI::Parts{
      .window = dialog.window,
      .pictures = cats,
      .optionGroup = options,
      .specialTitle = specialTitle.text,
      .specialTitleNode = specialTitle.row,
      .specialDescription = description.text,
      .specialDescriptionNode = description.row,
      .title = question.text,
      .titleNode = question.row,
      .optionParent = optionParent,
      .optionTemplate = BuildOption,
      .animatedUIs = {&fade},
      .skipOptionUI = skip,
  });
  page.itemSize = kOptionHeight;
  page.itemSpacing = kOptionSpacing;
  // The last answer keeps a space below it, as it keeps one between the others.
  page.padding = kOptionSpacing;
  return page;
}

}  // namespace purrlo::screens
