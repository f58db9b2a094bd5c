#include "screens/tutorial/tutorial_layout.h"

#include <cmath>
#include <numbers>

#include "core/ui/animated_ui_zoom.h"
#include "core/ui/rect_transform_with_banner.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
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

// Above every screen of the game, below the pop-ups, so that a pop-up that comes meanwhile can
// still be answered.
constexpr Sorting kTutorialLayer{Canvas::kOverlayLayer + 50};

// Design pixels that the cover reaches beyond the hole on every side: past any screen's edge.
constexpr float kCoverReach = 6000;

// The paw hangs from its fingertip, and taps at the target. It is drawn pointing up and to the
// left, this many degrees anticlockwise from the right.
constexpr const char* kPaw = "ui/hand";
constexpr float kPawDrawnDegrees = 125;
constexpr float kPawTap = 26;
constexpr float kPawTapSeconds = 0.9f;

// The message: ink on a paper card, with room for the paw between it and the hole.
constexpr float kMessageGap = 190;
constexpr float kMessageMaxWidth = 980;
constexpr float kMessageText = kit::kBodyText;
constexpr Insets kMessagePadding{.left = 48, .top = 30, .right = 48, .bottom = 40};

// The tutorial song's words stand below the score and the lives.
constexpr float kSongMessageTop = 420;
constexpr Vec2 kSongMessageSize{960, 130};
constexpr float kSongMessageStartScale = 0.6f;

void AddCoverPiece(Node& hole, std::string name, const Box& anchors, const Insets& margins) {
  Node& piece = hole.AddChild(std::move(name));
  piece.Rect().SetAnchors(anchors).SetMargins(margins);
  piece.Add<Image>(kit::kInk);
}

// The dark all around the hole, in four pieces that follow it as it closes in.
void AddCover(Node& hole) {
  constexpr float far = -kCoverReach;
  AddCoverPiece(hole, "Above", {anchor::kTopLeft, anchor::kTopRight},
                {.left = far, .top = far, .right = far});
  AddCoverPiece(hole, "Below", {anchor::kBottomLeft, anchor::kBottomRight},
                {.left = far, .right = far, .bottom = far});
  AddCoverPiece(hole, "Left", {anchor::kBottomLeft, anchor::kTopLeft}, {.left = far});
  AddCoverPiece(hole, "Right", {anchor::kBottomRight, anchor::kTopRight}, {.right = far});
}

Vec2 Way(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// The overlay turns the pointer; the paw in it draws back from the tip and in again.
Node& AddPointer(Node& screen) {
  Node& pointer = kit::AddAt(screen, "Pointer", anchor::kCenter, {0, 0}, {0, 0});
  Node& tap = kit::AddAt(pointer, "Tap", anchor::kCenter, {0, 0}, {0, 0});
  kit::AddPinned(tap, "Paw", kPaw).Add<Image>(kPaw);
  const auto pose = [&tap](float share) {
    const float away = 0.5f * (1 + std::cos(2 * std::numbers::pi_v<float> * share));
    tap.Rect().SetOffset(-Way(kPawDrawnDegrees) * kPawTap * away);
  };
  pointer.Add<Animator>(
      std::vector<Animator::Clip>{
          {.name = "tap", .seconds = kPawTapSeconds, .loops = true, .pose = pose}},
      Clock::Real);
  return pointer;
}

// The card's group fades it in once the hole has closed in.
Group& AddMessage(Node& screen) {
  Node& card = kit::AddAt(screen, "Message", anchor::kCenter, {0, 0}, {kMessageMaxWidth, 0});
  kit::Outlined(card, "ui/panel", kit::kPaper);
  card.Add<Stack>(Stack::Options{.padding = kMessagePadding, .stretches = true});
  card.Add<FitToContent>(kVertical);
  return card.Add<Group>();
}

}  // namespace

TutorialUI& BuildTutorialOverlay(Node& root) {
  Node& canvas = AddCanvas(root, "TutorialOverlay", kTutorialLayer);
  Node& screen = canvas.AddChild("TutorialUI");
  screen.SetActive(false);
  // Taps that miss the hole go nowhere.
  screen.Add<TouchArea>();

  Node& coverNode = screen.AddChild("Cover");
  auto& cover = coverNode.Add<Group>();
  Node& hole = kit::AddAt(coverNode, "Hole", anchor::kCenter, {0, 0}, {0, 0});
  AddCover(hole);
  auto& target = hole.AddChild("TutorialTarget").Add<Button>();

  Node& pointer = AddPointer(screen);
  Group& message = AddMessage(screen);
  services::LocalizedText& messageText =
      kit::AddText(message.GetNode(), "", kit::OnPaper(kMessageText));

  auto& overlay = canvas.Add<TutorialUI>(TutorialUI::Parts{
      .screen = screen,
      .cover = cover,
      .mask = hole,
      .target = target,
      .message = message,
      .messageText = messageText,
      .pointer = pointer,
  });
  overlay.messageGap = kMessageGap;
  overlay.messageMaxWidth = kMessageMaxWidth;
  overlay.pointerReach = kPawTap;
  overlay.pointerDrawnDegrees = kPawDrawnDegrees;
  return overlay;
}

TutorialManager& BuildTutorialManager(Node& canvas) {
  Node& node = AddSafeArea(canvas);
  node.SetName("TutorialManager");
  Node& line =
      kit::AddAt(node, "TutorialMessage", anchor::kTop, {0, -kSongMessageTop}, kSongMessageSize);
  line.Add<core::RectTransformWithBanner>(core::RectTransformWithBanner::Options{
      .property = core::RectTransformProperty::Offset, .moveBottom = true});
  line.Add<Group>();
  auto& zoom = line.Add<core::AnimatedUIZoom>(Vec2(kSongMessageStartScale), Vec2(1));
  services::LocalizedText& text = kit::AddText(line, "", kit::OverRoom(kit::kTitleText));
  auto& message = line.Add<TutorialMessage>(zoom, text);
  return node.Add<TutorialManager>(message);
}

}  // namespace purrlo::screens
