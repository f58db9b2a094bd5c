/*
 * Builds the result screen as one dialog panel with a cat's saying below it, and hands references
 * to its pieces to ResultScreen, which fills and animates them. The rows are built first, then the
 * panel is moved into an area that leaves room for the notch and the banner, and the sayings join
 * it there. The click manager and the screen are added last, since they need the finished buttons
 * and labels. Texts and pictures that depend on the song start empty.
 */
#include "screens/result/result_layout.h"

#include <array>

#include "core/ui/animated_ui_fade.h"
#include "core/ui/animated_ui_zoom.h"
#include "core/ui/auto_rotate.h"
#include "core/ui/rect_transform_with_banner.h"
#include "engine/draw/canvas.h"
#include "engine/ui/stack.h"
#include "screens/kit/button.h"
#include "screens/kit/cat_portrait.h"
#include "screens/kit/coin_counter.h"
#include "screens/kit/dialog.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/ribbon.h"
#include "screens/kit/shapes.h"
#include "screens/kit/speech_bubble.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

using core::ButtonID;
using kit::AddAt;
using kit::AddRow;

// Wider than the panel by 100, so the ribbon's ends stick out by 50 on each side when it is
// centred.
constexpr float kRibbonWidth = kit::kDialogWidth + 100;
// The ribbon's band lies across the panel's top edge.
constexpr float kRibbonRise = 16;

// Shared by the song's title and the message under the card.
constexpr float kLineHeight = 72;
constexpr float kStarsHeight = 210;
// The middle star is the largest and stands a little higher, as on a medal.
struct StarPlace {
  Vec2 offset;
  float size;
};
// Left to right, which is also the order in which they light. The side stars reach inward to 230 -
// 85 = 145 and the middle one outward to 105, which leaves a gap of 40 on each side.
constexpr std::array<StarPlace, 3> kStarPlaces = {{
    {{-230, -16}, 170},
    {{0, 14}, 210},
    {{230, -16}, 170},
}};
constexpr float kScoreHeight = 140;
constexpr float kCoinsHeight = 96;

constexpr float kCardHeight = 450;
// Lifted by 36 in a card 450 high, the cat reaches from 124 below the card's centre to 196 above
// it. That leaves 101 units under its feet for the percent.
constexpr Vec2 kCatSize{320, 320};
// The cat sits above the percent.
constexpr float kCatLift = 36;
constexpr float kShineSize = 440;
// One full turn takes 360 / 24 = 15 seconds.
constexpr float kShineDegreesPerSecond = 24;
constexpr Color kShine = kWhite.WithAlpha(0.7f);
constexpr Vec2 kPercentSize{200, 64};
constexpr float kPercentLift = 8;
constexpr Vec2 kCollectedSize{104, 104};

// Below the panel the left cat has its say, its picture beside the bubble.
constexpr float kSayingGap = 36;
constexpr Vec2 kPortraitSize{250, 250};
constexpr Vec2 kBubbleSize{600, 150};
constexpr float kPortraitToBubble = 36;
// The portrait, the gap and the bubble side by side: 250 + 36 + 600 = 886 wide, and as high as the
// portrait.
constexpr Vec2 kSayingSize{kPortraitSize.x + kPortraitToBubble + kBubbleSize.x, kPortraitSize.y};

// The offer's two buttons fill the row, the video's word being the longer.
constexpr Vec2 kLaterSize{300, kit::kButtonHeight};
// What the row has left once the dialog's padding on both sides, one gap and the Later button are
// taken off. A change to any of them resizes this button, so the pair still fills the row.
constexpr Vec2 kUnlockSize{kit::kDialogWidth - 2 * kit::kDialogPadding - kit::kGap - kLaterSize.x,
                           kit::kButtonHeight};

// Puts a Group on the node ahead of the animation component. The rows that fade and the buttons
// that zoom all get both through here.
template <typename Animated>
Animated& Animate(Node& node) {
  node.Add<Group>();
  return node.Add<Animated>();
}

// The ribbon across the panel's top edge, in the row that the dialog keeps for its title.
kit::RibbonParts AddTitle(const kit::DialogParts& dialog) {
  // The dialog is made without a title text, so the ribbon takes over the row where that text
  // would stand.
  Node& row = *dialog.title.GetNode().Parent();
  kit::RibbonParts ribbon = kit::AddRibbon(row, "", kit::kPink, kRibbonWidth);
  // The offset counts from the row, so the padding above the row is added to the rise to reach
  // past the panel's edge.
  ribbon.node.Rect().Place(anchor::kTop, {0, kRibbonRise + kit::kDialogPadding},
                           {kRibbonWidth, kit::kRibbonHeight});
  return ribbon;
}

// Each star begins with the empty picture. A star that was not earned shows the same empty picture
// whether selected or not.
std::vector<kit::StarUI*> AddStars(Node& row) {
  std::vector<kit::StarUI*> stars;
  for (const StarPlace& place : kStarPlaces) {
    Node& star = AddAt(row, "Star", anchor::kCenter, place.offset, Vec2(place.size));
    Image& image = star.Add<Image>("props/star_empty");
    image.keepsAspect = true;
    stars.push_back(&star.Add<kit::StarUI>(image, kit::StarUI::Sprites{
                                                      .active = "props/star",
                                                      .inActiveUnselected = "props/star_empty",
                                                      .inActiveSelected = "props/star_empty",
                                                  }));
  }
  return stars;
}

Label& AddScore(Node& body) {
  Node& row = AddRow(body, "Score", kScoreHeight);
  return row.Add<Label>("0", kit::OnPaper(kit::kScoreText));
}

// Used for both the locked and the earned cat, so that the two have the same place and size and
// the filling picture matches the shadow under it.
Image& AddPicture(Node& card, std::string name, Vec2 size) {
  Image& image =
      AddAt(card, std::move(name), anchor::kCenter, {0, kCatLift}, size).Add<Image>(Sprite());
  image.keepsAspect = true;
  return image;
}

// Both are references to components that live on the card's nodes. The screen recolours the face
// and shows or hides its node, and drives the item's progress.
struct Card {
  Image& face;
  core::ProgressionItem& item;
};

// The cat being earned: its picture fills up from the paws over its locked shadow, above the share
// of the way in percent.
Card AddCard(Node& body) {
  Node& card = AddRow(body, "NewFriend", kCardHeight);
  Image& face = kit::Outlined(card, "ui/panel", kit::kCream);

  Node& shine = AddAt(card, "Shine", anchor::kCenter, {0, kCatLift}, Vec2(kShineSize));
  shine.Add<Image>("sparks/rays", kShine);
  shine.Add<core::AutoRotate>(kShineDegreesPerSecond);
  // The order of these children matters: the shine first, then the locked shadow, then the
  // preview, which has to cover the shadow as it fills.
  Image& locked = AddPicture(card, "Locked", kCatSize);
  Image& preview = AddPicture(card, "Preview", kCatSize);
  preview.fillFrom = FillFrom::Bottom;

  Label& label = AddAt(card, "Percent", anchor::kBottom, {0, kPercentLift}, kPercentSize)
                     .Add<Label>("", kit::OnPaper(kit::kBodyText));

  Node& collected = AddAt(card, "Collected", anchor::kTopRight, {-24, -24}, kCollectedSize);
  collected.Add<Image>("ui/disc", kit::kTeal);
  AddAt(collected, "Check", anchor::kCenter, {0, 0}, Vec2(72)).Add<Image>("ui/check");

  auto& item = card.Add<core::ProgressionItem>(core::ProgressionItem::Parts{
      .itemPreview = preview,
      .previewLocked = locked,
      .shineFx = shine,
      .collected = collected,
      .label = label,
  });
  // Hidden until ResultScreen has a cat to offer after the stars.
  card.SetActive(false);
  return {face, item};
}

// The left cat's picture, and what it says beside it.
Node& AddSaying(Node& area, std::string name, const std::string& key) {
  // Both sayings are built with the same size, and the screen shows one or neither, so swapping
  // them does not move the panel.
  Node& saying = AddAt(area, std::move(name), anchor::kCenter, {0, 0}, kSayingSize);
  saying.Add<StackItem>(StackItem::Options{.size = kSayingSize});
  kit::AddCatPortrait(AddAt(saying, "Cat", anchor::kLeft, {0, 0}, kPortraitSize), true);
  kit::SpeechBubbleParts bubble = kit::AddSpeechBubble(
      saying, "Bubble", key, {.size = kBubbleSize, .tailSide = kit::TailSide::Left});
  // Held to the right edge, the bubble starts at 886 - 600 = 286, just past the portrait and the
  // gap.
  bubble.node.Rect().Place(anchor::kRight, {0, 0}, kBubbleSize);
  return saying;
}

// The list serves the button manager, which reports clicks. The references serve the screen, which
// makes the same buttons appear and disappear.
struct Buttons {
  std::vector<core::ButtonBase*> all;
  core::AnimatedUI& home;
  core::AnimatedUI& replay;
  core::AnimatedUI& next;
  core::AnimatedUI& skip;
  core::AnimatedUI& unlock;
};

// All five buttons share one row, but they are not meant to show together: the screen shows home,
// replay and next, or home and replay, or skip and unlock.
Buttons AddButtons(Node& body) {
  Node& row = kit::AddButtonRow(body);
  std::vector<core::ButtonBase*> all;
  // Records the button for the click manager and returns its zoom animation, so a button added
  // through here cannot be left out of either.
  const auto add = [&all](core::ButtonBase& button) -> core::AnimatedUI& {
    all.push_back(&button);
    return Animate<core::AnimatedUIZoom>(button.GetNode());
  };
  core::AnimatedUI& home = add(kit::AddIconButton(row, {.id = ButtonID::Home,
                                                        .icon = "ui/house",
                                                        .tone = kit::Tone::Quiet,
                                                        .size = kit::kIconButtonSize}));
  core::AnimatedUI& replay = add(kit::AddIconButton(row, {.id = ButtonID::Replay,
                                                          .icon = "ui/replay",
                                                          .tone = kit::Tone::Quiet,
                                                          .size = kit::kIconButtonSize}));
  core::AnimatedUI& next =
      add(kit::AddButton(row, {.id = ButtonID::Next, .textKey = "button_next", .icon = "ui/next"}));
  core::AnimatedUI& skip = add(kit::AddButton(row, {.id = ButtonID::Skip,
                                                    .textKey = "button_later",
                                                    .tone = kit::Tone::Quiet,
                                                    .size = kLaterSize}));
  core::AnimatedUI& unlock = add(kit::AddButton(row, {.id = ButtonID::Unlock,
                                                      .textKey = "button_unlock_general",
                                                      .icon = "ui/video",
                                                      .tone = kit::Tone::Navigation,
                                                      .size = kUnlockSize}));
  // The list is moved only now, because the lambda above writes to it through a reference until
  // the last button is in.
  return {std::move(all), home, replay, next, skip, unlock};
}

// The panel, and the saying below it while there is one, stand together in the middle of what the
// notch, the banner and the song's name above leave.
Node& KeepBelowBanner(Node& panel) {
  // The area hangs from the panel's present parent, so it has to be made before the panel is moved
  // into it.
  Node& area = AddSafeArea(*panel.Parent()).AddChild("BelowBanner");
  area.Rect().Fill();
  area.Add<core::RectTransformWithBanner>(core::RectTransformWithBanner::Options{
      .updateOnStates = {core::GameState::Complete, core::GameState::Failed}});
  area.Add<Stack>(Stack::Options{.spacing = kSayingGap, .padding = {.top = kit::kBelowSongName}});
  panel.SetParent(area);
  // The panel becomes an item of the new stack, which needs its width given here.
  panel.Add<StackItem>(StackItem::Options{.size = {kit::kDialogWidth, 0}});
  return area;
}

}  // namespace

ResultScreen& BuildResultScreen(Node& canvas) {
  // No title key is given: the ribbon shows the outcome, and its text is chosen at each showing.
  kit::DialogParts dialog = kit::AddDialog(canvas, "ResultScreen", {});
  const kit::RibbonParts title = AddTitle(dialog);

  // The rows join the body in the order in which they are read, from the song's title down to the
  // buttons.
  Node& songTitle = AddRow(dialog.body, "SongTitle", kLineHeight);
  services::LocalizedText& songName = kit::AddText(songTitle, "", kit::SoftOnPaper(kit::kBodyText));
  Node& starsRow = AddRow(dialog.body, "Stars", kStarsHeight);
  std::vector<kit::StarUI*> stars = AddStars(starsRow);
  Label& score = AddScore(dialog.body);
  meta::CurrencyManager& coins =
      kit::AddCoinCounter(AddRow(dialog.body, "Coins", kCoinsHeight), anchor::kCenter, {0, 0});
  // A const Card still lets the screen change the face and the item, since it holds references.
  const Card card = AddCard(dialog.body);
  Node& subDialog = AddRow(dialog.body, "SubMessage", kLineHeight);
  services::LocalizedText& subMessage = kit::AddText(subDialog, "", kit::OnPaper(kit::kBodyText));
  Buttons buttons = AddButtons(dialog.body);

  // The panel enters the area before the sayings do, which places them below it in the stack.
  Node& area = KeepBelowBanner(dialog.panel);
  Node& completed = AddSaying(area, "BubbleCompleted", "result_bubble_completed");
  Node& failed = AddSaying(area, "BubbleFailed", "result_bubble_failed");

  Node& root = dialog.root;
  auto& buttonManager = root.Add<core::ButtonManager>(buttons.all);
  // Home and replay stand in both resultUI and failedUI, so hiding either group also hides these
  // two in the other. The lists hold pointers to the animations and own nothing.
  auto& screen = root.Add<ResultScreen>(ResultScreen::Parts{
      .window = dialog.window,
      .buttonManager = buttonManager,
      .cover = dialog.backdrop,
      .resultUI = {&buttons.home, &buttons.replay, &buttons.next},
      .failedUI = {&buttons.home, &buttons.replay},
      .unlockUI = {&buttons.skip, &buttons.unlock},
      .subDialog = Animate<core::AnimatedUIFade>(subDialog),
      .songTitle = Animate<core::AnimatedUIFade>(songTitle),
      .songName = songName,
      .scoreText = score,
      .titleRibbon = *title.node.Parent(),
      .message = title.title,
      .subMessage = subMessage,
      .bubbleCompleted = completed,
      .bubbleFailed = failed,
      .dialogNewSkin = card.face,
      .newSkinNormal = kit::kCream,
      .newSkinActive = kit::kSun,
      .progressionItem = card.item,
      .coinManager = coins,
      .stars = std::move(stars),
      .starsGroup = starsRow,
      .scoreCountingSfx = AudioClip::Packaged("audio/sfx/count_up.mp3"),
      .starSfx = AudioClip::Packaged("audio/sfx/star.mp3"),
  });
  // The window keeps the content hidden; the screen itself listens from the start.
  root.SetActive(true);
  return screen;
}

}  // namespace purrlo::screens
