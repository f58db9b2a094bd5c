#include "screens/tutorial/guide_layout.h"

#include <cmath>
#include <numbers>

#include "core/ui/animated_ui_zoom.h"
#include "engine/draw/canvas.h"
#include "engine/motion/easing.h"
#include "engine/system/device.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/stack.h"
#include "screens/kit/look.h"
#include "screens/kit/pinned.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

// Design pixels from the cats' feet: the bubble's lower edge clears their ears, and the paws lie
// on the table under the shelves.
constexpr float kBubbleBottom = 470;
constexpr float kPawDrop = 200;
// Where the cats wait for play, until the cats of the scene are known.
constexpr float kCatX = 270;

// The bubble, with its tail toward the left cat's head until it is turned.
constexpr float kBubbleWidth = 740;
// With the keys' line, which is the longest.
constexpr float kBubbleWidthWithKeys = 860;
constexpr Insets kBubblePadding{.left = 44, .top = 26, .right = 44, .bottom = 32};
constexpr float kLineSpacing = 2;
constexpr const char* kTail = "ui/bubble_tail";
constexpr float kTailX = -200;
constexpr float kTitleText = 56;
constexpr float kSubtitleText = 40;
// The subtitle is softer than the title, as in a picture book's small print.
constexpr float kBubbleStartScale = 0.7f;

// The paws: a paw between two arrows slides along them; the pointing paw presses.
constexpr float kSlide = 18;
constexpr float kPress = 16;
constexpr float kGuideSeconds = 1.4f;
constexpr float kShowSeconds = 0.35f;
constexpr float kStartSeconds = 0.25f;

struct Paw {
  Node& node;
  Node& arrows;
  Node& hand;
};

// One line of the bubble's words, as tall as its text wraps to.
services::LocalizedText& AddLine(Node& bubble, std::string name, const std::string& key,
                                 const TextStyle& style) {
  services::LocalizedText& text = kit::AddText(bubble, key, style);
  text.GetNode().SetName(std::move(name));
  return text;
}

// The words stay upright; only the shape behind them turns toward one cat or the other.
// The tail is drawn to join the bubble at its pivot, on the bubble's lower edge.
Node& AddBubbleShape(Node& bubble) {
  Node& shape = bubble.AddChild("Shape");
  shape.Add<StackItem>(StackItem::Options{.isIgnored = true});
  kit::Outlined(shape, "ui/bubble", kit::kPaper);
  Node& join = kit::AddAt(shape, "TailJoin", anchor::kBottom, {kTailX, 0}, {0, 0});
  kit::Outlined(kit::AddPinned(join, "Tail", kTail), kTail, kit::kPaper);
  return shape;
}

// Each look on a node of its own, which the paw's motion moves.
Node& AddLook(Node& paw, std::string name, const std::string& sprite) {
  Node& look = kit::AddAt(paw, std::move(name), anchor::kCenter, {0, 0}, {0, 0});
  kit::AddPinned(look, "Picture", sprite).Add<Image>(sprite);
  return look;
}

Paw AddPaw(Node& line, std::string name, float x) {
  Node& paw = kit::AddAt(line, std::move(name), anchor::kCenter, {x, -kPawDrop}, {0, 0});
  return {paw, AddLook(paw, "Arrows", "ui/swipe_arrows"), AddLook(paw, "Hand", "ui/hand")};
}

float Wave(float share) {
  return std::sin(2 * std::numbers::pi_v<float> * share);
}

Animator& AddPawMotion(Node& root, const Paw& left, const Paw& right) {
  const auto scale = [left, right](float size) {
    left.node.SetScale(size);
    right.node.SetScale(size);
  };
  const auto move = [left, right](float share) {
    for (const Paw* paw : {&left, &right}) {
      paw->arrows.Rect().SetOffset({kSlide * Wave(share), 0});
      paw->hand.Rect().SetOffset({0, -kPress * std::abs(Wave(share / 2))});
    }
  };
  return root.Add<Animator>(
      std::vector<Animator::Clip>{
          {.name = "guide",
           .seconds = kGuideSeconds,
           .loops = true,
           .pose =
               [scale, move](float share) {
                 scale(1);
                 move(share);
               }},
          {.name = "tutorial_show",
           .seconds = kShowSeconds,
           .pose = [scale](float share) { scale(Eased(Ease::OutBack, share)); },
           .exits = {{.to = "guide"}}},
          {.name = "tutorial_start",
           .seconds = kStartSeconds,
           .pose = [scale](float share) { scale(1 - Eased(Ease::InQuad, share)); }},
      },
      Clock::Real);
}

}  // namespace

GuideUI& BuildGuide(Node& canvas) {
  Node& root = canvas.AddChild("GuideUI");
  Node& guide = root.AddChild("Guide");
  guide.SetActive(false);
  Node& line = guide.AddChild("CatLine");
  line.Rect().SetAnchors({anchor::kLeft, anchor::kRight});

  const bool namesKeys = !Device::Current().hasTouchScreen;
  const float width = namesKeys ? kBubbleWidthWithKeys : kBubbleWidth;
  Node& bubble = kit::AddAt(line, "Bubble", anchor::kBottom, {0, kBubbleBottom}, {width, 0});
  bubble.Add<Group>();
  auto& pop = bubble.Add<core::AnimatedUIZoom>(Vec2(kBubbleStartScale), Vec2(1));
  bubble.Add<Stack>(
      Stack::Options{.spacing = kLineSpacing, .padding = kBubblePadding, .stretches = true});
  bubble.Add<FitToContent>(kVertical);
  Node& shape = AddBubbleShape(bubble);
  services::LocalizedText& title =
      AddLine(bubble, "Title", "message_guide_title", kit::OnPaper(kTitleText));
  services::LocalizedText& subtitle =
      AddLine(bubble, "Subtitle", "message_guide_subtitle", kit::SoftOnPaper(kSubtitleText));
  // Without a touch screen the thumbs are keys, and the bubble says which.
  if (namesKeys) {
    AddLine(bubble, "Keys", "message_guide_keys", kit::SoftOnPaper(kit::kSmallestText));
  }

  const Paw left = AddPaw(line, "LeftPaw", -kCatX);
  const Paw right = AddPaw(line, "RightPaw", kCatX);
  Animator& motion = AddPawMotion(root, left, right);

  return root.Add<GuideUI>(GuideUI::Parts{
      .animator = motion,
      .guideGO = guide,
      .catLine = line,
      .leftPaw = left.node,
      .rightPaw = right.node,
      .guideBox = shape,
      .textBox = {pop},
      .leftMessage = title,
      .rightMessage = subtitle,
      // The look of the style frames is the one that remote configuration gives by default.
      .newGuideUIs = {left.arrows, right.arrows},
      .oldGuideUIs = {left.hand, right.hand},
  });
}

}  // namespace purrlo::screens
