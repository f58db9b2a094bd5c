/*
 * Builds a dimming sheet that takes touches, with a card on it that holds a paw icon and two lines
 * of text. The card lies in the safe area, while the sheet itself is not confined to it. The
 * returned node carries the whole notice, so switching that one node shows or hides everything.
 */
#include "screens/popups/incoming_ads_layout.h"

#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "engine/ui/touch_area.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

// Below the banner, which may show meanwhile.
constexpr float kTopMargin = 240;
constexpr float kCardWidth = 900;
// Left, top, right, bottom.
constexpr Insets kCardPadding{48, 36, 48, 40};
constexpr float kIconSize = 132;
// Lighter than behind a pop-up: the game is only waiting.
constexpr Color kWaitingDim = kit::kInk.WithAlpha(0.25f);

void AddIcon(Node& row) {
  Node& icon = row.AddChild("Icon");
  icon.Add<StackItem>(StackItem::Options{.size = Vec2(kIconSize)});
  icon.Add<Image>("ui/disc", kit::kLilac);
  Node& paw = icon.AddChild("Paw");
  // The disc is 132 wide, so insets of 28 leave the paw a square of 76.
  paw.Rect().Fill(Insets::All(28));
  paw.Add<Image>("ui/paw").keepsAspect = true;
}

}  // namespace

Node& BuildIncomingAdsNotice(Node& popupManagerNode) {
  Node& notice = popupManagerNode.AddChild("IncomingAds");
  // Nothing behind it is to be tapped in the moment before the advertisement.
  notice.Add<Image>(kWaitingDim);
  notice.Add<TouchArea>();
  Node& safe = AddSafeArea(notice);

  Node& card = safe.AddChild("Card");
  // The height of 0 is provisional: FitToContent takes it from the stacked content. Offsets count
  // upwards, hence the negative margin.
  card.Rect().Place(anchor::kTop, {0, -kTopMargin}, {kCardWidth, 0});
  kit::Outlined(card, "ui/panel", kit::kPaper);
  card.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = 36, .padding = kCardPadding});
  card.Add<FitToContent>(kVertical);
  AddIcon(card);

  Node& words = card.AddChild("Words");
  // Takes the width that the icon leaves: 900 - 2 * 48 - 132 - 36 = 636.
  words.Add<StackItem>(StackItem::Options{.weight = 1});
  words.Add<Stack>(Stack::Options{.spacing = 8, .stretches = true});
  TextStyle title = kit::OnPaper(56);
  title.align = anchor::kLeft;
  kit::AddText(words, "ads_incoming_title", title);
  TextStyle message = kit::OnPaper(40);
  message.align = anchor::kLeft;
  message.color = kit::kInk.WithAlpha(0.75f);
  kit::AddText(words, "ads_incoming_message", message);

  notice.SetActive(false);
  return notice;
}

}  // namespace purrlo::screens
