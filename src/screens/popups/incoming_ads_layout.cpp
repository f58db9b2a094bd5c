#include "screens/popups/incoming_ads_layout.h"

#include "engine/draw/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "engine/ui/translated_label.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens {
namespace {

// Below the banner, which may show meanwhile.
constexpr float kTopMargin = 240;
constexpr float kCardWidth = 900;
constexpr Insets kCardPadding{48, 36, 48, 40};
constexpr float kIconSize = 132;

TranslatedLabel& AddText(Node& parent, const char* key, const char* fallback,
                         const TextStyle& style) {
  Node& node = parent.AddChild(key);
  Label& label = node.Add<Label>(fallback, style);
  auto& text = node.Add<TranslatedLabel>(label, key);
  text.fallbackText = fallback;
  return text;
}

void AddIcon(Node& row) {
  Node& icon = row.AddChild("Icon");
  icon.Add<StackItem>(StackItem::Options{.size = Vec2(kIconSize)});
  icon.Add<Image>("ui/disc", kit::kLilac);
  Node& paw = icon.AddChild("Paw");
  paw.Rect().Fill(Insets::All(28));
  paw.Add<Image>("ui/paw").keepsAspect = true;
}

}  // namespace

Node& BuildIncomingAdsNotice(Node& popupManagerNode) {
  Node& notice = popupManagerNode.AddChild("IncomingAds");
  Node& safe = AddSafeArea(notice);

  Node& card = safe.AddChild("Card");
  card.Rect().Place(anchor::kTop, {0, -kTopMargin}, {kCardWidth, 0});
  kit::Outlined(card, "ui/panel", kit::kPaper);
  card.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = 36, .padding = kCardPadding});
  card.Add<FitToContent>(kVertical);
  AddIcon(card);

  Node& words = card.AddChild("Words");
  words.Add<StackItem>(StackItem::Options{.weight = 1});
  words.Add<Stack>(Stack::Options{.spacing = 8, .stretches = true});
  TextStyle title = kit::OnPaper(56);
  title.align = anchor::kLeft;
  AddText(words, "ads_incoming_title", "An ad is on its way", title);
  TextStyle message = kit::OnPaper(40);
  message.align = anchor::kLeft;
  message.color = kit::kInk.WithAlpha(0.75f);
  AddText(words, "ads_incoming_message", "It keeps Purrlo Cats free. Thank you!", message);

  notice.SetActive(false);
  return notice;
}

}  // namespace purrlo::screens
