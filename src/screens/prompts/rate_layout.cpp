/*
 * Builds the rating dialog: message, row of stars, count, and the Skip and Rate buttons. The stars
 * and the count label are made first and handed to RatePopup, which numbers the stars, listens to
 * them and fills the label itself. Only the backdrop and the two buttons are wired here.
 */
#include "screens/prompts/rate_layout.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/dialog.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

// RatePopup takes the length of the star list as the full rating, so this number also decides
// which answer leads to GoRating.
constexpr int kStars = 5;
// Each star is more than a fingertip, and the row of them fits the dialog's body.
constexpr float kStarSize = 136;
// Five stars and four gaps take 5 * 136 + 4 * 16 = 744 units, which must fit the width of the
// dialog's body.
constexpr float kStarSpacing = 16;
constexpr float kCountHeight = 96;

Node& AddPicture(Node& star, std::string name, const char* sprite) {
  Node& node = star.AddChild(std::move(name));
  node.Rect().Fill();
  node.Add<Image>(sprite).keepsAspect = true;
  return node;
}

// Named from one, as the player counts them.
std::vector<kit::Star*> AddStars(Node& body) {
  Node& row = body.AddChild("Stars");
  row.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kStarSpacing});
  row.Add<StackItem>(StackItem::Options{.size = {0, kStarSize}});
  std::vector<kit::Star*> stars;
  for (int number = 1; number <= kStars; ++number) {
    Node& star = row.AddChild("Star" + std::to_string(number));
    star.Add<StackItem>(StackItem::Options{.size = Vec2(kStarSize)});
    // Both pictures fill the same square, so one lies exactly over the other, and the Star is
    // given both to switch between.
    Node& lit = AddPicture(star, "Lit", "props/star");
    Node& unlit = AddPicture(star, "Unlit", "props/star_empty");
    stars.push_back(&star.Add<kit::Star>(lit, unlit));
  }
  return stars;
}

Label& AddCount(Node& body) {
  Node& row = body.AddChild("StarCount");
  row.Add<StackItem>(StackItem::Options{.size = {0, kCountHeight}});
  // Stays blank until RatePopup::OnCreate picks the last star and writes the count.
  return row.Add<Label>("", kit::OnPaper(kit::kTitleText));
}

}  // namespace

RatePopup& BuildRatePopup(Node& popupManagerNode) {
  const kit::DialogParts dialog =
      kit::AddDialog(popupManagerNode, "RatePopup", {.titleKey = "rate_title"});
  kit::AddText(dialog.body, "rate_message", kit::SoftOnPaper(kit::kBodyText));
  std::vector<kit::Star*> stars = AddStars(dialog.body);
  Label& count = AddCount(dialog.body);
  Node& buttons = kit::AddButtonRow(dialog.body);
  core::ButtonExtended& skip = kit::AddButton(
      buttons, {.name = "Skip", .textKey = "button_later", .tone = kit::Tone::Quiet});
  core::ButtonExtended& rate = kit::AddButton(buttons, {.name = "Rate", .textKey = "button_rate"});

  // The star list is moved into the popup and is not to be used here afterwards.
  auto& popup = dialog.root.Add<RatePopup>(
      dialog.window, RatePopup::Parts{.listStar = std::move(stars), .starCount = count});
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  skip.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.OnSkip(); });
  rate.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.OnButtonRateClick(); });
  return popup;
}

}  // namespace purrlo::screens
