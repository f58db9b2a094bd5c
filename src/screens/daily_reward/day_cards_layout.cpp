/*
 * Builds the cards of the reward days: small ones for the four coin days and a wide one for the
 * fifth. Both builders add their nodes from back to front, since a later child is drawn over an
 * earlier one, and end by adding the component that takes references to the parts it changes
 * afterwards. Amounts, cats and states are left open here; they come when the popup loads the
 * daily reward.
 */
#include "screens/daily_reward/day_cards_layout.h"

#include <string>

#include "core/ui/auto_rotate.h"
#include "engine/particles/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "gameplay/cats/cat_body.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "screens/kit/list_look.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

// Design pixels. A card: its day on top, its coins in the middle, their number at the foot.
constexpr float kDayText = 40;
constexpr float kDayHeight = 60;
constexpr float kCardPadding = 14;
constexpr float kCoinSize = 96;
constexpr float kCoinLift = 8;
constexpr float kGlowSize = 160;
constexpr float kAmountText = 46;
constexpr float kAmountHeight = 64;
constexpr float kTickSize = 84;
constexpr float kCheckSize = 56;
// A card that cannot be claimed fades behind a veil of paper.
constexpr float kCoverAlpha = 0.55f;

// The fifth card: the reward on the left, its words on the right.
constexpr float kRewardWidth = 300;
constexpr float kSpecialGlowSize = 330;
constexpr float kCatPictureSize = 270;
// A cat is 470 high at its own size; this one stands on the card's floor.
constexpr float kCatScale = 0.52f;
constexpr float kCatFloor = 30;
constexpr Vec2 kShadowSize{190, 34};
constexpr float kPileCoinSize = 120;
constexpr float kNameText = 60;
constexpr float kNameHeight = 84;
constexpr float kDescriptionText = 44;
constexpr float kDescriptionHeight = 64;
constexpr float kWordsPadding = 24;

const Color kInactiveTitle = kit::kInk.WithAlpha(0.7f);
const Color kShadow = kit::kInk.WithAlpha(0.15f);

core::ColorState& AddFace(Node& card) {
  Image& face = kit::Outlined(card, "ui/panel", kit::kCream);
  return card.Add<core::ColorState>(&face, kit::kChosenCard, kit::kCream);
}

// Rays of sun behind an open reward, turned by whoever shows them.
core::AutoRotate& AddGlow(Node& parent, Vec2 offset, float size) {
  Node& glow = kit::AddAt(parent, "Glow", anchor::kCenter, offset, Vec2(size));
  glow.Add<Image>("sparks/rays", kit::kSun).keepsAspect = true;
  return glow.Add<core::AutoRotate>(0);
}

// A teal disc with a white check, on what has been claimed.
Node& AddTick(Node& parent, Vec2 anchor, Vec2 offset) {
  Node& tick = kit::AddAt(parent, "Claimed", anchor, offset, Vec2(kTickSize));
  kit::Outlined(tick, "ui/disc", kit::kTeal);
  kit::AddAt(tick, "Check", anchor::kCenter, {0, 0}, Vec2(kCheckSize))
      .Add<Image>("ui/check", kWhite)
      .keepsAspect = true;
  return tick;
}

// A point without size for the particles to start from. It does not play on activation, so opening
// the window sets off no burst by itself.
Particles& AddBurst(Node& parent, Vec2 offset, const char* effect) {
  Node& burst = kit::AddAt(parent, "Burst", anchor::kCenter, offset, {0, 0});
  return burst.Add<Particles>(ParticleEffect::Load(effect),
                              Particles::Options{.playsOnActivate = false, .clock = Clock::Real});
}

Node& AddCover(Node& card) {
  Node& cover = card.AddChild("Cover");
  cover.Rect().Fill();
  cover.Add<Image>("ui/panel", kit::kPaper.WithAlpha(kCoverAlpha));
  return cover;
}

}  // namespace

// The slot counts from zero and the name from one, so slot 0 is Day1. The texts stay empty until
// the popup calls Initiate.
RewardUI& BuildRewardUI(Node& row, int slot) {
  Node& card = row.AddChild("Day" + std::to_string(slot + 1));
  card.Add<StackItem>(StackItem::Options{.weight = 1});
  core::ColorState& face = AddFace(card);

  // Centres the coin between the bands: the foot is 64 high and the top 60, so the middle of the
  // free space lies 2 above the card's, and the lift makes it 8 + 2 = 10.
  const Vec2 coinAt{0, kCoinLift + (kAmountHeight - kDayHeight) / 2};
  core::AutoRotate& glow = AddGlow(card, coinAt, kGlowSize);
  Node& coin = kit::AddAt(card, "Coins", anchor::kCenter, coinAt, Vec2(kCoinSize));
  coin.Add<Image>("props/coin").keepsAspect = true;

  Node& title = kit::AddBand(card, "Title", anchor::kTop, kCardPadding, kDayHeight, 6, 6);
  auto& day = title.Add<services::LocalizedFormat>(title.Add<Label>("", kit::OnPaper(kDayText)),
                                                   "daily_reward_day");
  auto& titleColor = title.Add<core::ColorState>(&day.Text(), kit::kInk, kInactiveTitle);

  Node& amountBand =
      kit::AddBand(card, "Amount", anchor::kBottom, kCardPadding, kAmountHeight, 6, 6);
  Label& amount = amountBand.Add<Label>("", kit::OverRoom(kAmountText, kit::kSun));

  // Added after the coin and texts, which it veils, and before the tick and burst, which stay
  // clear of it.
  Node& cover = AddCover(card);
  Node& tick = AddTick(card, anchor::kCenter, coinAt);
  Particles& burst = AddBurst(card, coinAt, "rewards/coin");

  // The card plays the click itself, once it knows it is open.
  auto& button = card.Add<core::ButtonExtended>(core::ButtonBase::Options{});
  // Added last, since it takes references to the parts above. The slot is handed on counted from
  // zero, the form in which the popup stores the day to claim.
  return card.Add<RewardUI>(RewardUI::Parts{
      .backgroundColorState = face,
      .titleColor = titleColor,
      .title = day,
      .amount = amount,
      .rewardImage = coin,
      .claimedOverlay = tick,
      .effectAutoRotate = glow,
      .button = button,
      .unavailableCover = cover,
      .claimBurst = burst,
      .dayProcessRewardUI = slot,
  });
}

SpecialRewardUI& BuildSpecialRewardUI(Node& body, ButtonCollectSpecialReward& button) {
  Node& card = kit::AddRow(body, "Day5", kSpecialCardHeight);
  core::ColorState& face = AddFace(card);

  Node& reward = kit::AddAt(card, "Reward", anchor::kLeft, {0, 0}, {kRewardWidth, 0});
  // Stretches the space from the card's bottom edge to its top; the height of 0 given above then
  // means no difference from the card's own height.
  reward.Rect().SetAnchors({{0, 0}, {0, 1}});

  // Cat and coins each hang under one node that fills the same space, so a single switch per node
  // changes the look.
  Node& catUI = reward.AddChild("CatReward");
  catUI.Rect().Fill();
  Node& effectCat = AddGlow(catUI, {0, 0}, kSpecialGlowSize).GetNode();
  effectCat.Get<core::AutoRotate>()->rotateVector = RewardUI::kGlowDegreesPerSecond;
  // Half the shadow's height is taken off to centre it on the cat's floor: 30 - 34 / 2 = 13, so it
  // spans 13 to 47.
  Node& shadow =
      kit::AddAt(catUI, "Shadow", anchor::kBottom, {0, kCatFloor - kShadowSize.y / 2}, kShadowSize);
  shadow.Add<Image>("ui/disc", kShadow);
  // Both pictures start with an empty sprite, since the cat to show is not known here.
  Node& locked = kit::AddAt(catUI, "CatLocked", anchor::kCenter, {0, 0}, Vec2(kCatPictureSize));
  Image& catLocked = locked.Add<Image>(Sprite());
  catLocked.keepsAspect = true;
  Node& picture = kit::AddAt(catUI, "CatPicture", anchor::kCenter, {0, 0}, Vec2(kCatPictureSize));
  Image& catImage = picture.Add<Image>(Sprite());
  catImage.keepsAspect = true;
  Node& seat = kit::AddAt(catUI, "Seat", anchor::kBottom, {0, kCatFloor}, {0, 0});
  seat.SetScale(kCatScale);
  gameplay::CharacterAnimation& character = gameplay::BuildCatView(seat, {.isInterface = true});

  Node& coinUI = reward.AddChild("CoinReward");
  coinUI.Rect().Fill();
  Node& effectCoin = AddGlow(coinUI, {0, 0}, kSpecialGlowSize).GetNode();
  effectCoin.Get<core::AutoRotate>()->rotateVector = RewardUI::kGlowDegreesPerSecond;
  // A pile of three: the one on top lies behind the two in front.
  for (const Vec2 at : {Vec2{0, 40}, Vec2{-50, -30}, Vec2{50, -30}}) {
    // The front two are 100 apart and 120 wide, so they overlap by 20; the pile is 220 across and
    // stays within the 300 of its space.
    kit::AddAt(coinUI, "Coin", anchor::kCenter, at, Vec2(kPileCoinSize))
        .Add<Image>("props/coin")
        .keepsAspect = true;
  }

  // Tick and burst belong to the common space, not to the cat's or the coins' node, so they serve
  // both looks.
  Node& tick = AddTick(reward, anchor::kTopRight, {-8, -kCardPadding - 8});
  Particles& burst = AddBurst(reward, {0, 0}, "rewards/skin_change");

  Node& words = card.AddChild("Words");
  words.Rect().Fill({.left = kRewardWidth, .right = kWordsPadding});
  // The three rows and two gaps need 60 + 84 + 64 + 2 * 4 = 216, which the card's height has to
  // hold.
  words.Add<Stack>(Stack::Options{.spacing = 4, .stretches = true});
  Node& dayRow = kit::AddRow(words, "Title", kDayHeight);
  auto& day = dayRow.Add<services::LocalizedFormat>(
      dayRow.Add<Label>("", kit::SoftOnPaper(kDayText)), "daily_reward_day");
  // Set once here, since this card's day does not change; the day cards get theirs through
  // Initiate.
  day.formatNumber = meta::DailyRewardManager::kSpecialSlot + 1;
  Node& nameRow = kit::AddRow(words, "Name", kNameHeight);
  auto& title =
      nameRow.Add<services::LocalizedFormat>(nameRow.Add<Label>("", kit::OnPaper(kNameText)), "");
  Node& descriptionRow = kit::AddRow(words, "Description", kDescriptionHeight);
  // Begins with the words for a cat out of reach; the card's component holds the text and can
  // change it.
  services::LocalizedText& description = kit::AddText(
      descriptionRow, "button_reward_cat_unavailable", kit::SoftOnPaper(kDescriptionText));

  return card.Add<SpecialRewardUI>(SpecialRewardUI::Parts{
      .title = title,
      .description = description,
      .background = face,
      .catUI = catUI,
      .catImage = catImage,
      .catLocked = catLocked,
      .coinUI = coinUI,
      .effectCat = effectCat,
      .effectCoin = effectCoin,
      .tick = tick,
      .character = character,
      .shadow = shadow,
      .buttonSpecialReward = button,
      .claimBurst = burst,
  });
}

}  // namespace purrlo::screens
