#include "screens/settings/about_layout.h"

#include "core/build_info.h"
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

namespace purrlo::screens {
namespace {

// Design pixels.
constexpr float kSpacing = 28;
constexpr float kCardPadding = 56;
constexpr float kCatsHeight = 340;
constexpr float kCatSize = 300;
constexpr float kVersionHeight = 80;

void AddCats(Node& column) {
  Node& cats = kit::AddRow(column, "Cats", kCatsHeight);
  cats.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kSpacing});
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
  card.Add<FitToContent>(kVertical);
  // As wide as the cards of the settings, and no wider on a broad screen.
  card.Add<StackItem>(StackItem::Options{.size = {kit::kMenuColumnWidth, 0}});
  Node& text = card.AddChild("About");
  TextStyle style = kit::OnPaper(kit::kBodyText);
  style.align = anchor::kTopLeft;
  Label& label = text.Add<Label>("", style);
  text.Add<services::LocalizedAbout>(label, "");
}

// "Version 1.0.0 (3)": the word is translated, the number is the build's.
void AddVersion(Node& column) {
  Node& line = kit::AddRow(column, "Version", kVersionHeight);
  line.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kSpacing / 2});
  const TextStyle style = kit::SoftOnPaper(kit::kSmallestText);
  Node& word = line.AddChild("Word");
  word.Add<services::LocalizedText>(word.Add<Label>("", style), "about_version");
  const core::BuildInfo& build = core::BuildInfo::Current();
  Node& number = line.AddChild("Number");
  number.Add<Label>(build.version + " (" + std::to_string(build.buildNumber) + ")", style);
}

}  // namespace

AboutView BuildAboutView(Node& body) {
  const SettingsView view =
      AddSettingsView(body, "AboutView", "Scroll",
                      {.spacing = kSpacing, .padding = {.top = kSpacing, .bottom = kSpacing * 2}});
  AddCats(view.column);
  AddText(view.column);
  AddVersion(view.column);
  return {view.element, view.scroll};
}

}  // namespace purrlo::screens
