/*
 * Builds the game's own advertisements, full-screen cards and a banner strip, and the overlay with
 * the banner's placeholder. Both kinds of card start from AddCard, which makes a tagged dialog and
 * activates it, and then fill its body with pictures, text and a button. The card's component is
 * added last, to a root that is already active, so nobody has to show the card separately. The
 * strip and the placeholder are both anchored to the top of a safe area and share the same rim.
 */
#include "screens/promotions/promotion_layout.h"

#include <array>
#include <limits>

#include "engine/draw/canvas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/dialog.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;
using kit::AddRow;

// Above the pop-ups and every other canvas, as another's advertisement would be.
constexpr Sorting kStageSorting{std::numeric_limits<int>::max()};

constexpr float kPictureHeight = 380;
constexpr Vec2 kButtonSize{440, kit::kButtonHeight};
// Wide enough for the longest word of the ten languages on one line, at the smallest type.
constexpr Vec2 kTagSize{250, 76};
constexpr float kTagTilt = -4;
constexpr float kBarHeight = 48;
constexpr float kBannerRim = 6;
constexpr float kBannerPictureWidth = 180;
constexpr float kListenerSpacing = 400;
constexpr float kListenerScale = 0.8f;

// The texts of one promotion. Its row in the table below must match its value in the enum, because
// BuildPromotionCard uses that value as the index.
struct PromotionText {
  const char* titleKey;
  const char* messageKey;
};

// By Promotion.
constexpr std::array<PromotionText, kPromotionCount> kPromotionTexts = {{
    {"promo_songs_title", "promo_songs_message"},
    {"promo_shop_title", "promo_shop_message"},
    {"promo_tower_title", "promo_tower_message"},
}};

Node& AddPicture(Node& parent, const std::string& sprite, Vec2 offset, float scale, float tilt) {
  Node& picture = AddAt(parent, "Picture", anchor::kCenter, offset, {0, 0});
  // The size of 0 given above is replaced by the sprite's own, and the scale then works on that.
  picture.Add<Image>(sprite).SetNativeSize();
  picture.SetScale(scale);
  picture.SetRotation(tilt);
  return picture;
}

// The two cats of a new player, lost in a song.
void DrawSongs(Node& picture) {
  const std::array<std::pair<const char*, const char*>, 2> cats = {
      {{"plump", "Brown_Cat"}, {"slender", "White_Cat"}}};
  for (int i = 0; const auto& [rig, skin] : cats) {
    // The first cat sits 200 left of the middle and the second 200 right of it. Each faces the
    // opposite way to its side, so the two mirror each other.
    const float side = i++ == 0 ? -1 : 1;
    Node& seat =
        AddAt(picture, "Listener", anchor::kBottom, {side * kListenerSpacing / 2, 12}, {0, 0});
    seat.SetScale(kListenerScale);
    auto& skeleton = seat.Add<Skeleton>(rig, skin);
    skeleton.facing = -side;
    skeleton.Play("listening", {.loops = true});
    // On a track of its own, so that the tail moves along with the listening loop and does not
    // replace it.
    skeleton.Play("tail", {.track = 1, .loops = true});
  }
}

// Three of the fanciest customers, side by side.
void DrawShop(Node& picture) {
  const std::array<const char*, 3> cats = {"cats/basil/shop/preview", "cats/dusty/shop/preview",
                                           "cats/holly/shop/preview"};
  for (int i = 0; const char* cat : cats) {
    // The cats stand at -240, 0 and 240, with the middle one larger and 20 higher.
    AddPicture(picture, cat, {(i - 1) * 240.f, i == 1 ? 10 : -10}, i == 1 ? 1.2f : 1.f, 0);
    ++i;
  }
}

// Three rooms, fanned out like the cards of a hand.
void DrawTower(Node& picture) {
  const std::array<const char*, 3> rooms = {"rooms/previews/bedroom", "rooms/previews/default",
                                            "rooms/previews/livingroom"};
  for (int i = 0; const char* room : rooms) {
    // The tilts run 8, 0 and -8 at -220, 0 and 220, and the outer rooms lie 20 lower, which makes
    // the fan.
    AddPicture(picture, room, {(i - 1) * 220.f, i == 1 ? 6 : -14}, 0.85f, (1 - i) * 8.f);
    ++i;
  }
}

void DrawReward(Node& picture) {
  AddPicture(picture, "props/coin", {-230, -40}, 1.3f, -14);
  AddPicture(picture, "props/coin", {240, -60}, 1.1f, 12);
  // Added last, so that the star note lies over the coins where they overlap.
  AddPicture(picture, "props/star_note", {0, 10}, 1.6f, 0);
}

// A little label on the panel's corner that says whose advertisement this is.
void AddTag(Node& panel) {
  // Raised by half its height, 38, so that it straddles the panel's top edge.
  Node& tag = AddAt(panel, "Tag", anchor::kTopLeft, {40, kTagSize.y / 2}, kTagSize);
  // Keeps the tag out of the panel's stack, which would otherwise place it as one more row.
  tag.Add<StackItem>(StackItem::Options{.isIgnored = true});
  tag.SetRotation(kTagTilt);
  kit::Outlined(tag, "ui/pill", kit::kSun);
  TextStyle style = kit::OnPaper(kit::kSmallestText);
  style.wraps = false;
  kit::AddText(tag, "promo_label", style, {16, 4, 16, 8});
}

// What a card needs of its button: the control to listen to, and the face and text that a rewarded
// card changes later.
struct ButtonParts {
  core::ButtonBase& button;
  Image& face;
  TranslatedLabel& text;
};

ButtonParts AddButton(Node& body, kit::Tone tone) {
  Node& row = kit::AddButtonRow(body);
  core::ButtonBase& button = kit::AddButton(
      row, {.name = "CloseButton", .textKey = "button_close", .tone = tone, .size = kButtonSize});
  Node& node = button.GetNode();
  // The kit returns only the button, so the other parts are looked up on its node. Both must be
  // there: front() relies on the label that the text key brings.
  return {button, *node.Get<Image>(), *node.GetAllBelow<TranslatedLabel>().front()};
}

// A dialog that shows as soon as it is made, with the tag in its corner.
kit::DialogParts AddCard(Node& stage, std::string name, const char* titleKey) {
  kit::DialogParts card = kit::AddDialog(stage, std::move(name), {.titleKey = titleKey});
  AddTag(card.panel);
  // The kit's dialog starts hidden, so it is switched on once the tag is in place.
  card.root.SetActive(true);
  return card;
}

// A line along the bottom of a strip.
void AddRim(Node& strip, Color color) {
  Node& rim = AddAt(strip, "Rim", anchor::kBottom, {0, 0}, {0, kBannerRim});
  // Anchored to both bottom corners, the rim follows the strip's width, and its own width of 0
  // adds nothing to that.
  rim.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  rim.Add<Image>(color);
}

Image& AddProgressBar(Node& body) {
  Node& track = AddRow(body, "Progress", kBarHeight);
  kit::Outlined(track, "ui/pill", kit::kCream);
  Node& fill = track.AddChild("Fill");
  // Inset by 10 above and below, which leaves a bar 28 high in the track of 48.
  fill.Rect().Fill({12, 10, 12, 10});
  auto& bar = fill.Add<Image>("ui/bar_fill", kit::kLilac);
  // Empty at first; the card's countdown fills it.
  bar.fill = 0;
  return bar;
}

}  // namespace

Node& BuildPromotionStage(Node& root) {
  return AddCanvas(root, "Promotions", kStageSorting);
}

PromotionCard& BuildPromotionCard(Node& stage, Promotion promotion) {
  // The checked access throws for a value outside the table, before any node is made.
  const PromotionText& text = kPromotionTexts.at(static_cast<std::size_t>(promotion));
  const kit::DialogParts card = AddCard(stage, "PromotionCard", text.titleKey);
  Node& picture = AddRow(card.body, "Pictures", kPictureHeight);
  switch (promotion) {
    case Promotion::Songs:
      DrawSongs(picture);
      break;
    case Promotion::Shop:
      DrawShop(picture);
      break;
    case Promotion::Tower:
      DrawTower(picture);
      break;
  }
  kit::AddText(card.body, text.messageKey, kit::SoftOnPaper(kit::kBodyText));
  const ButtonParts button = AddButton(card.body, kit::Tone::Go);
  return card.root.Add<PromotionCard>(card.window, button.button);
}

RewardedCard& BuildRewardedCard(Node& stage, float watchSeconds) {
  const kit::DialogParts card = AddCard(stage, "RewardedCard", "promo_reward_title");
  DrawReward(AddRow(card.body, "Pictures", kPictureHeight));
  Node& countdownNode = card.body.AddChild("Countdown");
  // The label is made first and handed to the component, which writes the text and its number into
  // it. RewardedCard sets that number.
  auto& countdown = countdownNode.Add<services::LocalizedFormat>(
      countdownNode.Add<Label>("", kit::SoftOnPaper(kit::kBodyText)), "promo_reward_countdown");
  Image& bar = AddProgressBar(card.body);
  // The button closes the card from the start, without the reward. It wears this tone until the
  // countdown ends, when the card gives it the Go colour.
  const ButtonParts button = AddButton(card.body, kit::Tone::Navigation);
  // Holds references, so the copy that the card keeps still leads to these same parts.
  const RewardedCardFace face{.countdown = countdown,
                              .bar = bar,
                              .buttonFace = button.face,
                              .buttonText = button.text,
                              .readyColor = kit::ColorOf(kit::Tone::Go)};
  return card.root.Add<RewardedCard>(card.window, button.button, face, watchSeconds);
}

Node& BuildHouseBanner(Node& stage) {
  // Comes before the height is read, so that the strip is built with a height already worked out.
  services::BannerUIOverlay::CalculateOffsetForBanner();
  const float height = services::BannerUIOverlay::BannerHeight();
  Node& banner = AddAt(AddSafeArea(stage), "HouseBanner", anchor::kTop, {0, 0}, {0, height});
  // Stretches the strip from one side of the safe area to the other, so only its height is given.
  banner.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  banner.Add<Image>(kit::kPaper);
  AddRim(banner, kit::kInk);

  Node& row = banner.AddChild("Row");
  // The bottom padding of 8 + 6 = 14 keeps the row clear of the rim, with 8 free as at the top.
  row.Add<Stack>(Stack::Options{.axis = kHorizontal,
                                .spacing = 24,
                                .padding = {24, 8, 24, 8 + kBannerRim},
                                .stretches = true});
  Node& cat = row.AddChild("Cat");
  // Only the width is fixed: the row stretches its items to its own height, and the picture keeps
  // its proportions within that.
  cat.Add<StackItem>(StackItem::Options{.size = {kBannerPictureWidth, 0}});
  cat.Add<Image>("cats/toffee/shop/preview").keepsAspect = true;
  TextStyle style = kit::OnPaper(44);
  style.align = anchor::kLeft;
  // The weight gives the text all the width that the cat leaves.
  kit::AddText(row, "promo_banner", style)
      .GetNode()
      .Add<StackItem>(StackItem::Options{.weight = 1});
  return banner;
}

services::BannerUIOverlay& BuildBannerOverlay(Node& canvas, Node& topArea) {
  // Where the banner shows: at the top of the part of the screen that no notch hides.
  Node& strip = AddAt(AddSafeArea(canvas), "BannerPlaceholder", anchor::kTop, {0, 0}, {0, 0});
  strip.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  strip.Add<Image>(kit::kCream);
  AddRim(strip, kit::kInk.WithAlpha(0.25f));
  strip.SetActive(false);
  // The overlay sits on a node of its own, apart from the strip, which starts inactive.
  return canvas.AddChild("BannerOverlay").Add<services::BannerUIOverlay>(strip, topArea);
}

}  // namespace purrlo::screens
