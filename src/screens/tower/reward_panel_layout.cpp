#include "screens/tower/reward_panel_layout.h"

#include <algorithm>
#include <string>

#include "core/ui/auto_rotate.h"
#include "engine/particles/particle_effect.h"
#include "engine/ui/stack.h"
#include "screens/kit/list_look.h"
#include "screens/kit/look.h"
#include "screens/kit/menu_frame.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/tower/bottom_panel_layout.h"
#include "screens/tower/item_building_reward_layout.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

// Design pixels, inside the sheet's body. The room to be won stands in a card on the left; the
// floor's cat places and decoration slots are counted on the right.
constexpr float kPrizeWidth = 350;
constexpr float kColumnGap = 28;
// Above the screen's foot.
constexpr float kBodyFoot = 28;
constexpr Vec2 kPreviewSize{220, 282};
constexpr float kPreviewTop = 22;
constexpr float kGlowSize = 340;
// The rays' dashes show beside the picture and stay inside the card.
constexpr float kRaysSize = 340;
// Two lines of a long name, or one of a name that has no spaces to break at, shrunk.
constexpr float kThemeNameHeight = 88;
constexpr float kThemeNameSide = 8;
constexpr float kThemeNameText = 44;
constexpr Vec2 kClaimSize{280, kit::kButtonHeight};
constexpr float kClaimFoot = 20;
constexpr float kClaimedIconSize = 60;
constexpr float kBurstScale = 0.6f;
constexpr float kHeadingHeight = 64;
constexpr float kHeadingText = 44;
constexpr float kGroupGap = 18;
constexpr float kCatSide = 150;
constexpr float kDecorationSide = 100;
constexpr float kCellGap = 14;
// Degrees a second.
constexpr float kRaysTurn = -30;
// The width of the sheet's body on the design screen, less the prize's column.
constexpr float kPlacesWidth =
    1080 - 2 * kit::kMenuSide - 2 * kBottomSheetSide - kPrizeWidth - kColumnGap;

// A warm card once the room is won or can be.
constexpr Color kWarmCard = Color::Hex(0xfff0c4);
constexpr Color kVeil = kit::kPaper.WithAlpha(0.6f);

struct Prize {
  Node& backgroundAvailable;
  Node& effect;
  Image& preview;
  services::LocalizedText& themeName;
  core::ButtonExtended& claim;
  Node& claimed;
  Particles& burst;
};

// The claim, in the colour of what is had; pale behind a veil while a place is still empty.
core::ButtonExtended& AddClaimButton(Node& prize) {
  Node& node = AddAt(prize, "Claim", anchor::kBottom, {0, kClaimFoot}, kClaimSize);
  kit::Outlined(node, "ui/button", kit::kTeal);
  TextStyle style = kit::OverRoom(kit::kButtonText);
  style.wraps = false;
  kit::AddText(node, "button_claim", style, {.left = 24, .top = 10, .right = 24, .bottom = 22});
  Node& veil = node.AddChild("Disabled");
  veil.Rect().Fill();
  veil.Add<Image>("ui/button", kVeil);
  veil.SetActive(false);
  // The panel plays the claim's own sound.
  return node.Add<core::ButtonExtended>(core::ButtonBase::Options{},
                                        core::ButtonExtended::States{.onDisabledObjects = {&veil}});
}

// Where the button was: a mint pill with a check, that the room is the player's.
Node& AddClaimedMark(Node& prize) {
  Node& mark = AddAt(prize, "Claimed", anchor::kBottom, {0, kClaimFoot}, kClaimSize);
  kit::Outlined(mark, "ui/pill", kit::kChosenCard);
  Node& tick = AddAt(mark, "Tick", anchor::kLeft, {24, 0}, Vec2(kClaimedIconSize));
  kit::Outlined(tick, "ui/disc", kit::kTeal);
  AddAt(tick, "Check", anchor::kCenter, {0, 0}, Vec2(kClaimedIconSize * 0.6f))
      .Add<Image>("ui/check", kWhite)
      .keepsAspect = true;
  TextStyle style = kit::OnPaper(kit::kButtonText);
  style.wraps = false;
  kit::AddText(mark, "building_reward_claimed", style,
               {.left = 24 + kClaimedIconSize, .top = 8, .right = 20, .bottom = 8});
  return mark;
}

Prize AddPrize(Node& body) {
  Node& prize = body.AddChild("Prize");
  prize.Rect().SetAnchors({{0, 0}, {0, 1}}).SetPivot(anchor::kLeft);
  prize.Rect().SetMargins({.right = -kPrizeWidth, .bottom = kBodyFoot});
  kit::AddCard(prize, "Card", kit::kCardRim, kit::kCream);
  Node& warm = kit::AddCard(prize, "Available", kit::kSun, kWarmCard);

  // The room's picture in the rays, which turn behind it while it can be claimed.
  Node& showcase = AddAt(prize, "Showcase", anchor::kTop, {0, -kPreviewTop}, kPreviewSize);
  Node& glow = AddAt(showcase, "Glow", anchor::kCenter, {0, 0}, Vec2(kGlowSize));
  glow.Add<Image>("sparks/glow", kit::kSun).keepsAspect = true;
  Node& rays = AddAt(glow, "Rays", anchor::kCenter, {0, 0}, Vec2(kRaysSize));
  rays.Add<Image>("sparks/rays", kit::kSun).keepsAspect = true;
  rays.Add<core::AutoRotate>(kRaysTurn);
  Node& previewNode = showcase.AddChild("RoomPreview");
  previewNode.Rect().Fill();
  Image& preview = previewNode.Add<Image>(Sprite());
  preview.keepsAspect = true;

  Node& nameBand = kit::AddBand(prize, "ThemeName", anchor::kTop, kPreviewTop + kPreviewSize.y + 10,
                                kThemeNameHeight, kThemeNameSide, kThemeNameSide);
  services::LocalizedText& themeName = kit::AddText(nameBand, "", kit::OnPaper(kThemeNameText));

  core::ButtonExtended& claim = AddClaimButton(prize);
  Node& claimed = AddClaimedMark(prize);

  Node& burst = AddAt(showcase, "Burst", anchor::kCenter, {0, 0}, {0, 0});
  burst.SetScale(kBurstScale);
  Particles& sparks =
      burst.Add<Particles>(ParticleEffect::Load("rewards/skin_change"),
                           Particles::Options{.playsOnActivate = false, .clock = Clock::Real});
  return {warm, glow, preview, themeName, claim, claimed, sparks};
}

// The kind's name on the left and how many of its places are filled on the right.
Label& AddHeading(Node& group, const std::string& name, const std::string& key) {
  Node& heading = kit::AddRow(group, name, kHeadingHeight);
  Node& words = heading.AddChild("Words");
  words.Rect().Fill({.right = 140});
  kit::AddText(words, key, kit::FromTheLeft(kit::OnPaper(kHeadingText)));
  Node& count = AddAt(heading, "Count", anchor::kRight, {0, 0}, {140, kHeadingHeight});
  TextStyle style = kit::OnPaper(kHeadingText);
  style.align = anchor::kRight;
  return count.Add<Label>("", style);
}

// As many cells as the fullest floor has places of the kind, smaller where so many would not fit.
std::vector<ItemBuildingReward*> AddCells(Node& group, const std::string& name, std::size_t count,
                                          const RewardCellLook& look) {
  Node& row = group.AddChild(name);
  row.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kCellGap, .align = anchor::kLeft});
  const float gaps = kCellGap * static_cast<float>(std::max<std::size_t>(count, 1) - 1);
  const float fitting = (kPlacesWidth - gaps) / static_cast<float>(std::max<std::size_t>(count, 1));
  std::vector<ItemBuildingReward*> cells;
  for (std::size_t i = 0; i < count; ++i) {
    RewardCellLook numbered = look;
    numbered.name += std::to_string(i + 1);
    numbered.side = std::min(look.side, fitting);
    cells.push_back(&BuildItemBuildingReward(row, numbered));
  }
  return cells;
}

}  // namespace

RewardPanel& BuildRewardPanel(Node& parent, const meta::TowerData& tower) {
  std::size_t catPlaces = 0;
  std::size_t decorationSlots = 0;
  for (const meta::FloorData& floor : tower.floors) {
    catPlaces = std::max(catPlaces, floor.characterSlots.size());
    decorationSlots = std::max(decorationSlots, floor.decorationSlots.size());
  }
  const BottomSheet sheet = AddBottomSheet(parent, "RewardPanel", "");
  const Prize prize = AddPrize(sheet.body);

  Node& places = sheet.body.AddChild("Places");
  places.Rect().Fill({.left = kPrizeWidth + kColumnGap, .bottom = kBodyFoot});
  places.Add<Stack>(Stack::Options{.spacing = kGroupGap, .stretches = true});
  Label& countCats = AddHeading(places, "CatsHeading", "shop_tab_cats");
  std::vector<ItemBuildingReward*> cats =
      AddCells(places, "Cats", catPlaces,
               {.name = "Cat", .side = kCatSide, .emptyIcon = "ui/paw", .isNamed = true});
  Label& countDecorations = AddHeading(places, "DecorationsHeading", "building_reward_decorations");
  std::vector<ItemBuildingReward*> decorations =
      AddCells(places, "Decorations", decorationSlots,
               {.name = "Decoration", .side = kDecorationSide, .emptyIcon = "tower/kit/hammer"});

  auto& panel = sheet.node.Add<RewardPanel>(std::vector<core::AnimatedUI*>{&sheet.element},
                                            RewardPanel::Parts{
                                                .listCats = std::move(cats),
                                                .listDecorations = std::move(decorations),
                                                .textCountCat = countCats,
                                                .textCountDecor = countDecorations,
                                                .previewTheme = prize.preview,
                                                .textNameTheme = prize.themeName,
                                                .txtNameRoom = sheet.title,
                                                .buttonClaim = prize.claim,
                                                .effect = prize.effect,
                                                .backgroundAvailable = prize.backgroundAvailable,
                                                .buttonClaimed = prize.claimed,
                                                .claimBurst = prize.burst,
                                            });
  sheet.close.OnClick.Listen(panel, [&panel](core::ButtonID) { panel.OnCloseClick(); });
  prize.claim.OnClick.Listen(panel, [&panel](core::ButtonID) { panel.OnClickClaimTheme(); });
  return panel;
}

}  // namespace purrlo::screens
