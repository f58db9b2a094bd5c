// The page of the interface's icons and shapes, over a room's wall: every white glyph on a button,
// the speech bubble with its tail, the title ribbon at two widths, the countdown ring, the pointing
// paw and the hint to slide a cat.

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "gallery/pages.h"
#include "gallery/widgets.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;

constexpr Color kWall = Color::Hex(0xb5e6da);
constexpr Color kHint = Color::Hex(0x8a6a80);
// The part of the countdown's ring that has run out, under the share still to run.
constexpr Color kSpentTime = Color::Hex(0xe4dcff);

constexpr std::array kGlyphs{"gear",       "pause",   "play",  "house", "replay", "next",
                             "music",      "video",   "close", "back",  "lock",   "gift",
                             "heart_plus", "palette", "skins", "tower"};
constexpr std::array kTones{kit::kTeal, kit::kLilac, kit::kPink, kit::kSun, kit::kRed};

// The glyphs' grid, in design pixels from the page's top left.
constexpr int kColumns = 6;
constexpr Vec2 kFirstCell{115, 110};
constexpr Vec2 kCellPitch{170, 178};
constexpr float kNameBelow = 92;
// As a button of the kit shows its icon: over the middle of the raised face.
constexpr float kIconSize = 72;
constexpr Vec2 kIconOffset{0, 6};

// A node of `size` about `centre`, counted from the parent's top left with y down.
Node& AddBox(Node& parent, std::string name, Vec2 centre, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Place(anchor::kTopLeft, {centre.x, -centre.y}, size).SetPivot(anchor::kCenter);
  return node;
}

// A node of the sprite's own size, whose pivot lies at `place` of the parent's top left.
Node& Pin(Node& parent, Vec2 place, const std::string& sprite) {
  const Box bounds = Sprite(sprite).Bounds();
  Node& node = parent.AddChild(sprite);
  node.Rect()
      .Place(anchor::kTopLeft, {place.x, -place.y}, bounds.Size())
      .SetPivot(-bounds.min / bounds.Size());
  return node;
}

void Write(Node& parent, Vec2 centre, Vec2 size, std::string text, const TextStyle& style) {
  AddBox(parent, "Label", centre, size).Add<Label>(std::move(text), style);
}

void AddGlyphs(Node& page) {
  for (size_t i = 0; i < kGlyphs.size(); ++i) {
    const std::string glyph = kGlyphs[i];
    const std::size_t row = i / kColumns;
    const Vec2 cell(static_cast<float>(i % kColumns), static_cast<float>(row));
    const Vec2 centre = kFirstCell + cell * kCellPitch;
    Node& button = AddBox(page, glyph, centre, Vec2(kit::kSmallestControl));
    kit::Outlined(button, "ui/button", kTones[i % kTones.size()]);
    Node& icon = button.AddChild("Icon");
    icon.Rect().Place(anchor::kCenter, kIconOffset, Vec2(kIconSize));
    icon.Add<Image>("ui/" + glyph);
    Write(page, centre + Vec2(0, kNameBelow), {kCellPitch.x + 40, 44}, glyph, kit::OverRoom(36));
  }
}

// As the home screen greets the player, with the tail towards the cat on the left.
void AddBubble(Node& page) {
  const Vec2 size{780, 190};
  Node& bubble = AddBox(page, "Bubble", {540, 720}, size);
  kit::Outlined(bubble, "ui/bubble", kit::kPaper);
  // After the bubble's rim, which the tail's face hides where they join.
  kit::Outlined(Pin(bubble, {220, size.y}, "ui/bubble_tail"), "ui/bubble_tail", kit::kPaper);
  Write(bubble, {size.x / 2, 70}, {700, 70}, "We are hungry!", kit::OnPaper(54));
  TextStyle hint = kit::OnPaper(42);
  hint.color = kHint;
  Write(bubble, {size.x / 2, 128}, {700, 56}, "Hold both sides to start", hint);
}

void AddRibbons(Node& page) {
  // The band lies above the middle of the ribbon, whose ends hang lower.
  constexpr float kBandAbove = 14;
  float y = 960;
  for (const auto& [width, color] : {std::pair{640.f, kit::kPink}, {980.f, kit::kSun}}) {
    Node& ribbon = AddBox(page, "Ribbon", {540, y}, {width, 130});
    kit::Outlined(ribbon, "ui/ribbon", color);
    Write(ribbon, {width / 2, 65 - kBandAbove}, {width - 260, 80}, "Song complete!",
          kit::OverRoom(64));
    y += 170;
  }
}

void AddCountdown(Node& page) {
  Node& ring = AddBox(page, "Ring", {210, 1420}, {160, 160});
  ring.Add<Image>("ui/ring", kSpentTime);
  auto& left = ring.AddChild("Left").Add<Image>("ui/ring", kit::kTeal);
  left.fill = 0.7f;
  left.fillFrom = FillFrom::ClockwiseFromTop;
  ring.AddChild("Rim").Add<Image>("ui/ring_rim");
  Write(ring, {80, 80}, {80, 80}, "3", kit::OnPaper(64));
}

// The paw points at a button, as an introduction does.
void AddPointer(Node& page) {
  const Vec2 centre{640, 1400};
  Node& button = AddBox(page, "Play", centre, {300, kit::kButtonHeight});
  kit::Outlined(button, "ui/button", kit::kTeal);
  Node& icon = button.AddChild("Icon");
  icon.Rect().Place(anchor::kCenter, kIconOffset, Vec2(kIconSize));
  icon.Add<Image>("ui/play");
  Pin(page, centre + Vec2(100, 40), "ui/hand").Add<Image>("ui/hand");
}

void AddStartHints(Node& page) {
  for (const float x : {270.f, 810.f}) {
    Pin(page, {x, 1720}, "ui/swipe_arrows").Add<Image>("ui/swipe_arrows");
  }
}

void BuildIcons(Node& root) {
  Node& page = AddPage(root, kWall);
  AddGlyphs(page);
  AddBubble(page);
  AddRibbons(page);
  AddCountdown(page);
  AddPointer(page);
  AddStartHints(page);
}

}  // namespace

void AddIconPages(Pages& pages) {
  pages.push_back({"ui-icons", BuildIcons, {1080, 1920}});
}

}  // namespace purrlo::gallery
