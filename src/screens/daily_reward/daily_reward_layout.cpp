/*
 * Builds the daily reward's window as a tree of nodes, adds the popup component to the dialog's
 * root and wires the taps to it. The helpers put up one piece at a time and hand back references
 * to the parts that the popup later shows, hides or rewrites. What is open, claimed or waited for
 * is not decided here: parts that exclude one another, such as the claims and the confirm row, are
 * both built, and the popup switches between them.
 */
#include "screens/daily_reward/daily_reward_layout.h"

#include "core/ui/auto_rotate.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "screens/daily_reward/day_cards_layout.h"
#include "screens/kit/button.h"
#include "screens/kit/dialog.h"
#include "screens/kit/placing.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

// Design pixels.
constexpr float kStatusText = 40;
constexpr float kStatusHeight = 56;
constexpr float kTimeText = 56;
constexpr float kTimeHeight = 72;
constexpr float kTimeWidth = 250;
// The close button sits on the panel's corner, off the title's ends.
constexpr Vec2 kCloseOverhang{28, 28};
constexpr float kTitleMargin = 96;
constexpr Vec2 kClaimSize{300, kit::kButtonHeight};
// What the claim button and one gap leave of the body's width, so the two fill the row between
// them. A body 900 wide with a gap of 20 would give 900 - 300 - 20 = 580.
constexpr Vec2 kVideoSize{kit::kDialogBodyWidth - kClaimSize.x - kit::kGap, kit::kButtonHeight};
constexpr Vec2 kWideSize{480, kit::kButtonHeight};
// Where a button's icon is: the loading ring takes the video's place.
constexpr Vec2 kIconOffset{30, 6};
constexpr float kIconSize = 78;
constexpr float kLoadingShare = 0.75f;
// One whole turn a second; the quarter left out of the ring is what makes the turning visible.
constexpr float kLoadingDegreesPerSecond = -360;

core::ButtonExtended& AddCloseButton(const kit::DialogParts& dialog) {
  core::ButtonExtended& close = kit::AddIconButton(
      dialog.panel, {.name = "Close", .icon = "ui/close", .tone = kit::Tone::Quiet});
  Node& node = close.GetNode();
  node.Rect().Place(anchor::kTopRight, kCloseOverhang, kit::kIconButtonSize);
  // Takes the button out of the panel's stacking, so the corner place set above holds. The item is
  // used without a check, which relies on AddIconButton having added one.
  node.Get<StackItem>()->options.isIgnored = true;
  dialog.title.GetNode().Rect().Fill({.left = kTitleMargin, .right = kTitleMargin});
  return close;
}

// The popup hides the whole line, words included, through the node and rewrites the time through
// the label.
struct Countdown {
  Node& node;
  Label& time;
};

// "Next reward in" and the time, on one line: the words end where the time begins.
Countdown AddCountdown(Node& status) {
  Node& row = kit::AddRow(status, "NextDay", kTimeHeight);
  row.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = 16, .stretches = true});
  Node& caption = row.AddChild("NextReward");
  caption.Add<StackItem>(StackItem::Options{.weight = 1});
  TextStyle captionStyle = kit::SoftOnPaper(kStatusText);
  captionStyle.align = anchor::kRight;
  kit::AddText(caption, "daily_reward_next", captionStyle);
  Node& time = row.AddChild("TimeLeft");
  // A fixed width keeps the words from shifting as the digits change. The caption takes the rest
  // by its weight: in a row 900 wide that is 900 - 250 - 16 = 634.
  time.Add<StackItem>(StackItem::Options{.size = {kTimeWidth, 0}});
  Label& label = time.Add<Label>("00:00:00", kit::FromTheLeft(kit::OnPaper(kTimeText)));
  return {row, label};
}

struct VideoButton {
  core::ButtonExtended& button;
  Node& icon;
  Node& loading;
};

VideoButton AddVideoButton(Node& buttons) {
  core::ButtonExtended& button = kit::AddButton(buttons, {.name = "ClaimByVideo",
                                                          .textKey = "button_double",
                                                          .icon = "ui/video",
                                                          .tone = kit::Tone::Navigation,
                                                          .size = kVideoSize});
  Node& node = button.GetNode();
  Node& loading = kit::AddAt(node, "Loading", anchor::kLeft, kIconOffset, Vec2(kIconSize));
  Image& ring = loading.Add<Image>("ui/ring", kWhite);
  ring.fill = kLoadingShare;
  ring.fillFrom = FillFrom::ClockwiseFromTop;
  loading.Add<core::AutoRotate>(kLoadingDegreesPerSecond);
  // Ring and video icon share one place, so the ring starts hidden; ShowLoading then keeps one of
  // the two in sight.
  loading.SetActive(false);
  return {button, *node.Find("Icon"), loading};
}

ButtonCollectSpecialReward& AddClaimCatButton(Node& buttons) {
  core::ButtonExtended& button = kit::AddButton(
      buttons,
      {.name = "ClaimCat", .textKey = "button_claim", .icon = "ui/paw", .size = kWideSize});
  Node& node = button.GetNode();
  Node& meow = *node.Find("Icon");
  // Renamed only after the lookup above, which needs the name that the kit gives. The kit's own
  // icon becomes the paw, and the coin is laid over the same place.
  meow.SetName("IconMeow");
  Node& coin = kit::AddAt(node, "IconCoin", anchor::kLeft, kIconOffset, Vec2(kIconSize));
  coin.Add<Image>("props/coin").keepsAspect = true;
  return node.Add<ButtonCollectSpecialReward>(ButtonCollectSpecialReward::Parts{
      .iconMeow = meow,
      .iconCoin = coin,
      .button = button,
      .soundCat = AudioClip::Packaged("audio/sfx/meow.mp3"),
      .soundCoin = AudioClip::Packaged("audio/sfx/get_bonus.mp3"),
  });
}

}  // namespace

DailyRewardPopup& BuildDailyRewardPopup(Node& popupManagerNode) {
  const kit::DialogParts dialog =
      kit::AddDialog(popupManagerNode, "DailyRewardPopup", {.titleKey = "daily_reward_title"});
  core::ButtonExtended& close = AddCloseButton(dialog);

  Node& days = kit::AddRow(dialog.body, "Days", kDayCardHeight);
  days.Add<Stack>(
      Stack::Options{.axis = kHorizontal, .spacing = kDayCardSpacing, .stretches = true});
  // Pointers, since an array cannot hold references; the popup's constructor dereferences all
  // four, so the loop must fill each slot.
  std::array<RewardUI*, 4> cards{};
  for (int slot = 0; slot < 4; ++slot) cards[slot] = &BuildRewardUI(days, slot);

  // Built before the fifth card, which tells it what it collects.
  Node& buttons = kit::AddButtonRow(dialog.body);
  core::ButtonExtended& claim =
      kit::AddButton(buttons, {.name = "ClaimCoin", .textKey = "button_claim", .size = kClaimSize});
  const VideoButton video = AddVideoButton(buttons);
  ButtonCollectSpecialReward& claimCat = AddClaimCatButton(buttons);
  SpecialRewardUI& special = BuildSpecialRewardUI(dialog.body, claimCat);

  Node& status = dialog.body.AddChild("Status");
  status.Add<Stack>(Stack::Options{.spacing = 8, .stretches = true});
  // The height comes from the content: with both lines showing, 56 + 8 + 72 = 136.
  status.Add<FitToContent>(kVertical);
  Node& statusText = kit::AddRow(status, "StatusRow", kStatusHeight);
  kit::AddText(statusText, "daily_reward_status", kit::SoftOnPaper(kStatusText))
      .GetNode()
      .SetName("StatusText");
  const Countdown countdown = AddCountdown(status);

  // The claims come before the window's end: the buttons row goes below the words.
  buttons.SetParent(dialog.body);
  // Takes the place of the claims when nothing is left for today; ChangeButtonStatus shows one of
  // the two rows at a time.
  Node& confirmRow = kit::AddButtonRow(dialog.body);
  confirmRow.SetName("ConfirmRow");
  core::ButtonExtended& confirm =
      kit::AddButton(confirmRow, {.name = "Confirm", .textKey = "button_ok", .size = kWideSize});

  auto& popup = dialog.root.Add<DailyRewardPopup>(DailyRewardPopup::Parts{
      .window = dialog.window,
      .rewardUIs = cards,
      .claimCoinBtn = claim,
      .adsBtn = video.button,
      .claimCatBtn = claimCat.Button(),
      .buttons = buttons,
      .confirmButton = confirmRow,
      .timeLeftText = countdown.time,
      .countDownTime = countdown.node,
      .statusText = statusText,
      .specialReward = special,
      .iconVideo = video.icon,
      .iconLoading = video.loading,
  });
  // The taps are wired last because the handlers hold the popup by reference. The day cards are
  // wired by the popup itself, in OnCreate.
  dialog.backdrop.OnClick.Listen(popup, [&popup] { popup.OnBackgroundClick(); });
  close.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.OnCloseButtonClicked(); });
  // Confirm just hides the window, while the close button first logs a cancel if a reward was
  // still open.
  confirm.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.OnXBtnClicked(); });
  claim.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.OnClaimCoinClicked(); });
  video.button.OnClick.Listen(popup, [&popup](core::ButtonID) { popup.OnAdsBtnClicked(); });
  claimCat.Button().OnClick.Listen(popup,
                                   [&popup](core::ButtonID) { popup.OnClaimCatBtnClicked(); });
  return popup;
}

}  // namespace purrlo::screens
