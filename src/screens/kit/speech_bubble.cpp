#include "screens/kit/speech_bubble.h"

#include "screens/kit/look.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens::kit {
namespace {

// The tail is drawn pointing down, about a pivot that goes on the bubble's edge: this far below
// the top of its box.
constexpr Vec2 kTailSize{64, 70};
constexpr float kTailPivot = 20;
constexpr Vec2 kTailPivotShare{0.5f, 1 - kTailPivot / kTailSize.y};
constexpr Insets kTextMargins{.left = 40, .top = 16, .right = 40, .bottom = 20};

void AddTail(Node& bubble, const BubbleLook& look) {
  Node& tail = bubble.AddChild("Tail");
  if (look.tailSide == TailSide::Bottom) {
    tail.Rect().Place(anchor::kBottom, {look.tailOffset, 0}, kTailSize);
  } else {
    tail.Rect().Place(anchor::kLeft, {0, look.tailOffset}, kTailSize);
    tail.SetRotation(-90);
  }
  tail.Rect().SetPivot(kTailPivotShare);
  Outlined(tail, "ui/bubble_tail", kWhite);
}

}  // namespace

SpeechBubbleParts AddSpeechBubble(Node& parent, std::string name, const std::string& key,
                                  const BubbleLook& look) {
  Node& node = parent.AddChild(std::move(name));
  node.Rect().Place(anchor::kCenter, {0, 0}, look.size);
  Outlined(node, "ui/bubble", kWhite);
  // Over the bubble's rim, which its face hides where the two join.
  AddTail(node, look);
  services::LocalizedText& text = AddText(node, key, OnPaper(kBodyText), kTextMargins);
  return {node, text};
}

}  // namespace purrlo::screens::kit
