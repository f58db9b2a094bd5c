/*
 * Builds the about view as three blocks in the column of one scrolling settings view: the cats,
 * the text card and the credit lines. The labels are made empty here and handed to LocalizedAbout
 * and Credit, so no wording is set in the layout. The caller gets back just the element and the
 * scroll.
 */
#include "screens/settings/about_layout.h"

#include "core/lifecycle/credit.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/kit/cat_portrait.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/settings/settings_view_layout.h"
#include "services/localization/localized_about.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {
namespace {

// Design pixels.
constexpr float kSpacing = 28;
constexpr float kCardPadding = 56;
constexpr float kCatsHeight = 340;
constexpr float kCatSize = 300;
constexpr float kCreditLineHeight = 56;
// Two lines and the gap between them: 2 * 56 + 28 / 4 = 119. It has to follow the number of lines
// and the spacing used in AddCredits; a third line would need more room.
constexpr float kCreditsHeight = 2 * kCreditLineHeight + kSpacing / 4;

void AddCats(Node& column) {
  Node& cats = kit::AddRow(column, "Cats", kCatsHeight);
  cats.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kSpacing});
  // Left comes first because the row places its children in the order they are added. With the gap
  // the pair is 300 + 28 + 300 = 628 wide.
  for (const bool isLeft : {true, false}) {
    Node& seat = cats.AddChild(isLeft ? "LeftCat" : "RightCat");
    seat.Add<StackItem>(StackItem::Options{.size = Vec2(kCatSize)});
    kit::AddCatPortrait(seat, isLeft);
  }
}

void AddText(Node& column) {
  Node& card = column.AddChild("Text");
  kit::Outlined(card, "ui/panel", kit::kPaper);
  card.Add<Stack>(Stack::Options{.padding = Insets::All(kCardPadding), .stretches = true});
  // The text's length changes with the language, so the card takes its height from its content;
  // the width alone is fixed.
  card.Add<FitToContent>(kVertical);
  // As wide as the cards of the settings, and no wider on a broad screen.
  card.Add<StackItem>(StackItem::Options{.size = {kit::kMenuColumnWidth, 0}});
  Node& text = card.AddChild("About");
  TextStyle style = kit::OnPaper(kit::kBodyText);
  style.align = anchor::kTopLeft;
  Label& label = text.Add<Label>("", style);
  text.Add<services::LocalizedAbout>(label, "");
}

// The credits: the game's version, and the build's number and date.
void AddCredits(Node& column) {
  Node& lines = kit::AddRow(column, "Credits", kCreditsHeight);
  lines.Add<Stack>(Stack::Options{.spacing = kSpacing / 4});
  const TextStyle style = kit::SoftOnPaper(kit::kSmallestText);
  // The return type is spelled out because a lambda would otherwise deduce a plain value, and the
  // component would be returned as a copy instead of the one in the scene.
  const auto addLine = [&lines, &style](const char* name) -> services::LocalizedText& {
    Node& line = lines.AddChild(name);
    line.Add<StackItem>(StackItem::Options{.size = {kit::kMenuColumnWidth, kCreditLineHeight}});
    return line.Add<services::LocalizedText>(line.Add<Label>("", style), "");
  };
  services::LocalizedText& version = addLine("Version");
  services::LocalizedText& build = addLine("Build");
  // Credit takes both lines at once, so they have to exist before it is added.
  lines.Add<core::Credit>(version, build);
}

}  // namespace

AboutView BuildAboutView(Node& body) {
  const SettingsView view =
      AddSettingsView(body, "AboutView", "Scroll",
                      {.spacing = kSpacing, .padding = {.top = kSpacing, .bottom = kSpacing * 2}});
  AddCats(view.column);
  AddText(view.column);
  AddCredits(view.column);
  return {view.element, view.scroll};
}

}  // namespace purrlo::screens
