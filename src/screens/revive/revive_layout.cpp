#include "screens/revive/revive_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "gameplay/cats/cat_body.h"
#include "screens/kit/button.h"
#include "screens/kit/dialog.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/revive/revive_cats.h"

namespace purrlo::screens {
namespace {

// Design pixels.
constexpr float kBubbleWidth = (kit::kDialogBodyWidth - kit::kGap) / 2;
constexpr float kWordsHeight = 150;
constexpr float kWordsText = 40;
constexpr Insets kWordsMargins{.left = 24, .top = 14, .right = 24, .bottom = 18};
constexpr Vec2 kTailSize{56, 44};
// How far the tail reaches under the bubble's rim.
constexpr float kTailTuck = 10;
constexpr float kStageHeight = 290;
// A cat is 470 high at its own size; these stand beside the ring, their feet on the stage floor,
// their middles this far in from its sides.
constexpr float kCatScale = 0.55f;
constexpr float kCatMiddle = 125;
// From a bubble's middle to its cat's.
constexpr float kBubbleToCat = kBubbleWidth / 2 - kCatMiddle;
constexpr float kRingSize = 250;
constexpr float kSecondsText = 112;
// Revive, the offer itself, is the wider of the two buttons.
constexpr Vec2 kSkipSize{300, kit::kButtonHeight};
constexpr Vec2 kReviveSize{kit::kDialogBodyWidth - kSkipSize.x - kit::kGap, kit::kButtonHeight};

// The cat's words in a bubble whose tail points down at the cat, which stands `toCat` to the side
// of the bubble's middle.
void AddWords(Node& row, const std::string& key, float toCat) {
  Node& bubble = row.AddChild("Words");
  bubble.Add<StackItem>(StackItem::Options{.weight = 1});
  Node& tail =
      kit::AddAt(bubble, "Tail", anchor::kBottom, {toCat, -kTailSize.y + kTailTuck}, kTailSize);
  kit::Outlined(tail, "ui/bubble_tail", kit::kPaper);
  Node& body = bubble.AddChild("Bubble");
  body.Rect().Fill();
  kit::Outlined(body, "ui/bubble", kit::kCream);
  kit::AddText(body, key, kit::OnPaper(kWordsText), kWordsMargins);
}

gameplay::CharacterAnimation& AddCat(Node& stage, float side) {
  Node& seat = kit::AddAt(stage, side < 0 ? "LeftCat" : "RightCat", anchor::kBottom,
                          {side * (kit::kDialogBodyWidth / 2 - kCatMiddle), 0}, {0, 0});
  seat.SetScale(kCatScale);
  return gameplay::BuildCatView(seat, {.isInterface = true});
}

struct Timer {
  Label& seconds;
  Image& ring;
};

// A cream track with a rim, over which the time left fills clockwise, and the seconds inside.
Timer AddTimer(Node& stage) {
  Node& timer = kit::AddAt(stage, "Timer", anchor::kCenter, {0, 0}, Vec2(kRingSize));
  Node& fill = timer.AddChild("Fill");
  fill.Rect().Fill();
  Image& ring = fill.Add<Image>("ui/ring", kit::kLilac);
  ring.fillFrom = FillFrom::ClockwiseFromTop;
  // After the fill, so that the rim is drawn over it.
  kit::Outlined(timer, "ui/ring", kit::kCream);
  Node& text = timer.AddChild("Seconds");
  text.Rect().Fill();
  Label& seconds = text.Add<Label>("", kit::OnPaper(kSecondsText));
  return {seconds, ring};
}

}  // namespace

ReviveScreen& BuildReviveScreen(Node& canvas) {
  kit::DialogParts dialog = kit::AddDialog(canvas, "ReviveScreen", {.titleKey = "revive_title"});

  Node& words = dialog.body.AddChild("CatWords");
  words.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kit::kGap, .stretches = true});
  words.Add<StackItem>(StackItem::Options{.size = {0, kWordsHeight}});
  AddWords(words, "revive_message_left", -kBubbleToCat);
  AddWords(words, "revive_message_right", kBubbleToCat);

  Node& stage = dialog.body.AddChild("Stage");
  stage.Add<StackItem>(StackItem::Options{.size = {0, kStageHeight}});
  gameplay::CharacterAnimation& leftCat = AddCat(stage, -1);
  gameplay::CharacterAnimation& rightCat = AddCat(stage, 1);
  const Timer timer = AddTimer(stage);

  Node& buttons = kit::AddButtonRow(dialog.body);
  core::ButtonExtended& skip = kit::AddButton(buttons, {.id = core::ButtonID::Skip,
                                                        .textKey = "button_skip",
                                                        .tone = kit::Tone::Quiet,
                                                        .size = kSkipSize});
  core::ButtonExtended& revive = kit::AddButton(buttons, {.id = core::ButtonID::Revive,
                                                          .textKey = "button_revive",
                                                          .icon = "ui/video",
                                                          .tone = kit::Tone::Navigation,
                                                          .size = kReviveSize});

  Node& root = dialog.root;
  root.Add<ReviveCats>(dialog.window, leftCat, rightCat);
  auto& buttonManager =
      root.Add<core::ButtonManager>(std::vector<core::ButtonBase*>{&skip, &revive});
  return root.Add<ReviveScreen>(ReviveScreen::Parts{
      .reviveWindow = dialog.window,
      .timerText = timer.seconds,
      .timerBar = timer.ring,
      .buttonManager = buttonManager,
  });
}

}  // namespace purrlo::screens
