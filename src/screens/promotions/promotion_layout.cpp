#include "screens/promotions/promotion_layout.h"

#include <array>
#include <limits>

#include "engine/draw/canvas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/stack.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens {
namespace {

// Above the pop-ups and every other canvas, as another's advertisement would be.
constexpr Sorting kStageSorting{std::numeric_limits<int>::max()};

constexpr float kPanelWidth = 860;
constexpr Insets kPanelPadding{56, 72, 56, 56};
constexpr float kPanelSpacing = 32;
constexpr float kPictureHeight = 380;
constexpr Vec2 kButtonSize{440, 132};
constexpr Vec2 kTagSize{300, 76};
constexpr float kTagTilt = -4;
constexpr float kBarHeight = 48;
constexpr float kBannerRim = 6;
constexpr float kBannerPictureWidth = 180;
constexpr float kListenerSpacing = 400;
constexpr float kListenerScale = 0.8f;

struct PromotionText {
  const char* titleKey;
  const char* title;
  const char* messageKey;
  const char* message;
};

// By Promotion.
constexpr std::array<PromotionText, kPromotionCount> kPromotionTexts = {{
    {"promo_songs_title", "New songs to play", "promo_songs_message",
     "Fresh tunes are waiting in the song list. Which one will your cats love?"},
    {"promo_shop_title", "Dress up your cats", "promo_shop_message",
     "Hats, costumes and new treats are waiting in the shop."},
    {"promo_tower_title", "Build the cat tower", "promo_tower_message",
     "Earn stars in songs to open new floors, and furnish every room."},
}};

Node& AddAt(Node& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Place(anchor, offset, size);
  return node;
}

template <typename Text = TranslatedLabel>
Text& AddText(Node& parent, const char* key, const char* fallback, const TextStyle& style) {
  Node& node = parent.AddChild(key);
  Label& label = node.Add<Label>(fallback, style);
  auto& text = node.Add<Text>(label, key);
  text.fallbackText = fallback;
  return text;
}

TextStyle Quiet(float size) {
  TextStyle style = kit::OnPaper(size);
  style.color = kit::kInk.WithAlpha(0.75f);
  return style;
}

// A node of its own height in the panel's column.
Node& AddRow(Node& panel, std::string name, float height) {
  Node& row = panel.AddChild(std::move(name));
  row.Add<StackItem>(StackItem::Options{.size = {0, height}});
  return row;
}

Node& AddPicture(Node& parent, const std::string& sprite, Vec2 offset, float scale, float tilt) {
  Node& picture = AddAt(parent, "Picture", anchor::kCenter, offset, {0, 0});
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
    const float side = i++ == 0 ? -1 : 1;
    Node& seat =
        AddAt(picture, "Listener", anchor::kBottom, {side * kListenerSpacing / 2, 12}, {0, 0});
    seat.SetScale(kListenerScale);
    auto& skeleton = seat.Add<Skeleton>(rig, skin);
    skeleton.facing = -side;
    skeleton.Play("listening", {.loops = true});
    skeleton.Play("tail", {.track = 1, .loops = true});
  }
}

// Three of the fanciest customers, side by side.
void DrawShop(Node& picture) {
  const std::array<const char*, 3> cats = {"cats/basil/shop/preview", "cats/dusty/shop/preview",
                                           "cats/holly/shop/preview"};
  for (int i = 0; const char* cat : cats) {
    AddPicture(picture, cat, {(i - 1) * 240.f, i == 1 ? 10 : -10}, i == 1 ? 1.2f : 1.f, 0);
    ++i;
  }
}

// Three rooms, fanned out like the cards of a hand.
void DrawTower(Node& picture) {
  const std::array<const char*, 3> rooms = {"rooms/previews/bedroom", "rooms/previews/default",
                                            "rooms/previews/livingroom"};
  for (int i = 0; const char* room : rooms) {
    AddPicture(picture, room, {(i - 1) * 220.f, i == 1 ? 6 : -14}, 0.85f, (1 - i) * 8.f);
    ++i;
  }
}

void DrawReward(Node& picture) {
  AddPicture(picture, "props/coin", {-230, -40}, 1.3f, -14);
  AddPicture(picture, "props/coin", {240, -60}, 1.1f, 12);
  AddPicture(picture, "props/star_note", {0, 10}, 1.6f, 0);
}

// A little label on the panel's corner that says whose advertisement this is.
void AddTag(Node& panel) {
  Node& tag = AddAt(panel, "Tag", anchor::kTopLeft, {40, kTagSize.y / 2}, kTagSize);
  tag.Add<StackItem>(StackItem::Options{.isIgnored = true});
  tag.SetRotation(kTagTilt);
  kit::Outlined(tag, "ui/pill", kit::kSun);
  AddText(tag, "promo_label", "From Purrlo", kit::OnPaper(kit::kSmallestText));
}

struct ButtonParts {
  Button& button;
  Image& face;
  TranslatedLabel& text;
};

ButtonParts AddButton(Node& panel, Color color) {
  Node& row = AddRow(panel, "Buttons", kButtonSize.y);
  Node& node = AddAt(row, "CloseButton", anchor::kCenter, {0, 0}, kButtonSize);
  Image& face = kit::Outlined(node, "ui/button", color);
  TranslatedLabel& text = AddText(node, "button_close", "Close", kit::OverRoom(56));
  text.GetNode().Rect().Fill({28, 12, 28, 16});
  return {node.Add<Button>(), face, text};
}

// The dimmed screen, and the panel in its middle on which the card is laid out.
struct Card {
  Node& root;
  Window& window;
  Node& panel;
};

Card AddCard(Node& stage, std::string name) {
  Node& root = stage.AddChild(std::move(name));
  Node& content = root.AddChild("Content");
  content.Add<Image>(kit::kInk.WithAlpha(0.6f));
  content.Add<TouchArea>();

  Node& panel = AddAt(content, "Panel", anchor::kCenter, {0, 0}, {kPanelWidth, 0});
  kit::Outlined(panel, "ui/panel", kit::kPaper);
  panel.Add<Stack>(Stack::Options{.spacing = kPanelSpacing, .padding = kPanelPadding});
  panel.Add<FitToContent>(kVertical);
  AddTag(panel);
  return {root, root.Add<Window>(content, &panel), panel};
}

// A line along the bottom of a strip.
void AddRim(Node& strip, Color color) {
  Node& rim = AddAt(strip, "Rim", anchor::kBottom, {0, 0}, {0, kBannerRim});
  rim.Rect().SetAnchors({anchor::kBottomLeft, anchor::kBottomRight});
  rim.Add<Image>(color);
}

Image& AddProgressBar(Node& panel) {
  Node& track = AddAt(AddRow(panel, "Progress", kBarHeight), "Track", anchor::kCenter, {0, 0},
                      {kPanelWidth - kPanelPadding.Total().x, kBarHeight});
  kit::Outlined(track, "ui/pill", kit::kCream);
  Node& fill = track.AddChild("Fill");
  fill.Rect().Fill({12, 10, 12, 10});
  auto& bar = fill.Add<Image>("ui/bar_fill", kit::kLilac);
  bar.fill = 0;
  return bar;
}

}  // namespace

Node& BuildPromotionStage(Node& root) {
  return AddCanvas(root, "Promotions", kStageSorting);
}

PromotionCard& BuildPromotionCard(Node& stage, Promotion promotion) {
  const PromotionText& text = kPromotionTexts.at(static_cast<std::size_t>(promotion));
  const Card card = AddCard(stage, "PromotionCard");
  Node& picture = AddRow(card.panel, "Pictures", kPictureHeight);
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
  AddText(card.panel, text.titleKey, text.title, kit::OnPaper(72));
  AddText(card.panel, text.messageKey, text.message, Quiet(44));
  const ButtonParts button = AddButton(card.panel, kit::kTeal);
  return card.root.Add<PromotionCard>(card.window, button.button);
}

RewardedCard& BuildRewardedCard(Node& stage, float watchSeconds) {
  const Card card = AddCard(stage, "RewardedCard");
  DrawReward(AddRow(card.panel, "Pictures", kPictureHeight));
  AddText(card.panel, "promo_reward_title", "Thanks for watching!", kit::OnPaper(72));
  auto& countdown =
      AddText<CountdownLabel>(card.panel, "promo_reward_countdown", "Reward in {0}", Quiet(48));
  Image& bar = AddProgressBar(card.panel);
  const ButtonParts button = AddButton(card.panel, kit::kLilac);
  const RewardedCardFace face{.countdown = countdown,
                              .bar = bar,
                              .buttonFace = button.face,
                              .buttonText = button.text,
                              .readyColor = kit::kTeal};
  return card.root.Add<RewardedCard>(card.window, button.button, face, watchSeconds);
}

Node& BuildHouseBanner(Node& stage) {
  services::BannerUIOverlay::CalculateOffsetForBanner();
  const float height = services::BannerUIOverlay::BannerHeight();
  Node& banner = AddAt(AddSafeArea(stage), "HouseBanner", anchor::kTop, {0, 0}, {0, height});
  banner.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  banner.Add<Image>(kit::kPaper);
  AddRim(banner, kit::kInk);

  Node& row = banner.AddChild("Row");
  row.Add<Stack>(Stack::Options{.axis = kHorizontal,
                                .spacing = 24,
                                .padding = {24, 8, 24, 8 + kBannerRim},
                                .stretches = true});
  Node& cat = row.AddChild("Cat");
  cat.Add<StackItem>(StackItem::Options{.size = {kBannerPictureWidth, 0}});
  cat.Add<Image>("cats/toffee/shop/preview").keepsAspect = true;
  TextStyle style = kit::OnPaper(44);
  style.align = anchor::kLeft;
  AddText(row, "promo_banner", "New songs are waiting for your cats!", style)
      .GetNode()
      .Add<StackItem>(StackItem::Options{.weight = 1});
  return banner;
}

services::BannerUIOverlay& BuildBannerOverlay(Node& canvas, Node& topArea) {
  Node& strip = AddAt(canvas, "BannerPlaceholder", anchor::kTop, {0, 0}, {0, 0});
  strip.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
  strip.Add<Image>(kit::kCream);
  AddRim(strip, kit::kInk.WithAlpha(0.25f));
  strip.SetActive(false);
  return canvas.AddChild("BannerOverlay").Add<services::BannerUIOverlay>(strip, topArea);
}

}  // namespace purrlo::screens
