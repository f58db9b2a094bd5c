#include "screens/shop/shop_item_layout.h"

#include "core/ui/auto_rotate.h"
#include "core/ui/color_state.h"
#include "engine/motion/tweening.h"
#include "engine/particles/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "gameplay/cats/cat_body.h"
#include "screens/kit/list_look.h"
#include "screens/kit/look.h"
#include "screens/kit/placing.h"
#include "screens/kit/pop.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

// Design pixels, from the cell's top. A card with a soft rim, the item in its upper part, the
// name below it, and the button across the foot.
constexpr float kRim = 8;
constexpr float kPictureTop = 20;
constexpr float kPictureHeight = 172;
constexpr float kPictureSide = 24;
constexpr float kNameTop = kPictureTop + kPictureHeight;
// Room for a long name on two lines.
constexpr float kNameHeight = 96;
constexpr float kNameText = 42;
constexpr Vec2 kButtonSize{280, kit::kSmallestControl};
constexpr float kButtonFoot = 18;
constexpr float kButtonIconSize = 56;
constexpr float kButtonIconInset = 16;
constexpr float kButtonIconGap = 6;
constexpr float kButtonText = 44;
constexpr float kLoadingSize = 64;
// Degrees a second.
constexpr float kLoadingTurn = -360;
constexpr float kDotSize = 44;
constexpr float kLockSize = 56;
constexpr float kBadgeSize = 84;
constexpr float kBadgeInset = 10;
constexpr float kCellInset = 16;
// The cat stands on the picture's foot, at this share of its own size.
constexpr float kCatScale = 0.42f;
constexpr float kCatFoot = 18;
constexpr Vec2 kShadowSize{170, 34};
constexpr float kPopScale = 1.12f;
constexpr float kPopSeconds = 0.3f;
constexpr const char* kUnlockSparks = "rewards/skin_change";
constexpr float kSparksScale = 0.55f;
// A locked item is seen, a shade paler.
constexpr Color kLockedTint = Color::Hex(0xe2dcea);
constexpr Color kShadow = kit::kInk.WithAlpha(0.12f);

// An item just had: the cell pops and a few sparks fly, in real time.
class UnlockCelebration : public Component {
 public:
  UnlockCelebration(ShopItemView& view, Particles& sparks) : view_(view), sparks_(sparks) {}

 private:
  void OnActivate() override {
    Follow(view_->onItemUnlock, [this](const core::ShopItemData&) { Celebrate(); });
  }

  void Celebrate() {
    sparks_->Play();
    if (!isPopping_) restScale_ = GetNode().Scale();
    isPopping_ = true;
    kit::PopIn(GetNode(), restScale_ * kPopScale, restScale_, kPopSeconds).OnComplete([this] {
      isPopping_ = false;
    });
  }

  Ref<ShopItemView> view_;
  Ref<Particles> sparks_;
  Vec2 restScale_{1};
  bool isPopping_ = false;
};

struct CellFrame {
  Node& cell;
  // The item's place, which a tap tries on.
  Node& picture;
  Node& chosen;
  services::LocalizedText& title;
};

// The cream card; the mint one laid over it while the item is the chosen one, with its check.
CellFrame AddCellFrame(Node& row) {
  Node& cell = row.AddChild("Cell");
  cell.Rect().Place(anchor::kCenter, {0, 0}, kShopCellSize);
  cell.Add<StackItem>(StackItem::Options{.size = kShopCellSize});
  cell.AddChild("Rim").Add<Image>("ui/panel", kit::kCardRim);
  Node& face = cell.AddChild("Face");
  face.Rect().Fill(Insets::All(kRim));
  face.Add<Image>("ui/panel", kit::kCream);

  Node& chosen = cell.AddChild("Chosen");
  chosen.Rect().Fill();
  chosen.AddChild("Rim").Add<Image>("ui/panel", kit::kChosenCardRim);
  Node& mint = chosen.AddChild("Face");
  mint.Rect().Fill(Insets::All(kRim));
  mint.Add<Image>("ui/panel", kit::kChosenCard);
  Node& check = AddAt(chosen, "Check", anchor::kBottom, {0, kButtonFoot}, kButtonSize);
  kit::Outlined(check, "ui/button", kit::kTeal);
  Node& tick = AddAt(check, "Tick", anchor::kCenter, {0, 6}, Vec2(kButtonIconSize));
  tick.Add<Image>("ui/check").keepsAspect = true;
  chosen.SetActive(false);

  Node& picture = AddAt(cell, "Picture", anchor::kTop, {0, -kPictureTop},
                        {kShopCellSize.x - 2 * kPictureSide, kPictureHeight});
  picture.Add<Button>();
  Node& name =
      kit::AddBand(cell, "Name", anchor::kTop, kNameTop, kNameHeight, kCellInset, kCellInset);
  services::LocalizedText& title = kit::AddText(name, "", kit::OnPaper(kNameText));
  return {cell, picture, chosen, title};
}

struct UnlockButton {
  core::ButtonExtended& button;
  Image& icon;
  services::LocalizedText& label;
  core::ColorState& face;
  Node& loading;
};

// Coins in sun, videos in lilac; the icon of how the item is had, and its price or progress.
UnlockButton AddUnlockButton(Node& cell) {
  Node& node = AddAt(cell, "Unlock", anchor::kBottom, {0, kButtonFoot}, kButtonSize);
  Image& faceImage = kit::Outlined(node, "ui/button", kit::kSun);
  auto& face = node.Add<core::ColorState>(&faceImage, kit::kLilac, kit::kSun);
  // The icon beside the words; without one, as for a free item, the words take the whole face.
  Node& row = node.AddChild("Row");
  row.Rect().Fill();
  row.Add<Stack>(
      Stack::Options{.axis = kHorizontal,
                     .spacing = kButtonIconGap,
                     .padding = {.left = kButtonIconInset, .top = 10, .right = 18, .bottom = 22},
                     .stretches = true});
  Node& iconNode = row.AddChild("Icon");
  iconNode.Add<StackItem>(StackItem::Options{.size = Vec2(kButtonIconSize)});
  Image& icon = iconNode.Add<Image>("props/coin");
  icon.keepsAspect = true;
  Node& words = row.AddChild("Label");
  words.Add<StackItem>(StackItem::Options{.weight = 1});
  TextStyle style = kit::OverRoom(kButtonText);
  style.wraps = false;
  services::LocalizedText& label = kit::AddText(words, "", style);
  Node& loading = AddAt(node, "Loading", anchor::kCenter, {0, 6}, Vec2(kLoadingSize));
  loading.Add<Image>("ui/ring");
  loading.Add<core::AutoRotate>(kLoadingTurn);
  loading.SetActive(false);
  // A button that cannot be pressed is a pale one.
  Node& disabled = node.AddChild("Disabled");
  disabled.Rect().Fill();
  disabled.Add<Image>("ui/button", kit::kPaper.WithAlpha(0.6f));
  disabled.SetActive(false);
  auto& button = node.Add<core::ButtonExtended>(
      core::ButtonBase::Options{.soundFx = AudioClip::Packaged("audio/sfx/click.mp3")},
      core::ButtonExtended::States{.onDisabledObjects = {&disabled}});
  return {button, icon, label, face, loading};
}

core::ButtonExtended& AddChooseButton(Node& cell) {
  Node& node = AddAt(cell, "Choose", anchor::kBottom, {0, kButtonFoot}, kButtonSize);
  kit::Outlined(node, "ui/button", kit::kPaper);
  Node& words = node.AddChild("Label");
  words.Rect().Fill({.left = 18, .top = 10, .right = 18, .bottom = 22});
  TextStyle style = kit::OnPaper(kButtonText);
  style.wraps = false;
  kit::AddText(words, "button_choose", style);
  return node.Add<core::ButtonExtended>(
      core::ButtonBase::Options{.soundFx = AudioClip::Packaged("audio/sfx/click.mp3")});
}

Node& AddDot(Node& cell) {
  Node& dot = AddAt(cell, "Dot", anchor::kTopRight, {-kCellInset, -kCellInset}, Vec2(kDotSize));
  kit::Outlined(dot, "ui/disc", kit::kRed);
  dot.SetActive(false);
  return dot;
}

Node& AddLock(Node& cell) {
  Node& lock = AddAt(cell, "Lock", anchor::kTopLeft, {kCellInset, -kCellInset}, Vec2(kLockSize));
  lock.Add<Image>("ui/lock", kit::kInk.WithAlpha(0.75f)).keepsAspect = true;
  return lock;
}

// The item's locked picture as the lock itself, a little larger, over the picture's corner.
Node& AddLockBadge(Node& cell) {
  Node& badge =
      AddAt(cell, "Lock", anchor::kTopLeft, {kBadgeInset, -kBadgeInset}, Vec2(kBadgeSize));
  badge.Add<Image>(Sprite()).keepsAspect = true;
  return badge;
}

struct Pictures {
  Image& preview;
  Image* locked;
};

// The item's own picture, which fills from the foot as progress comes, over its locked one unless
// that is a badge of its own.
Pictures AddPictures(Node& picture, bool lockedUnder) {
  Image* locked = nullptr;
  if (lockedUnder) {
    Node& lockedNode = picture.AddChild("PreviewLocked");
    lockedNode.Rect().Fill();
    locked = &lockedNode.Add<Image>(Sprite());
    locked->keepsAspect = true;
  }
  Node& previewNode = picture.AddChild("Preview");
  previewNode.Rect().Fill();
  Image& preview = previewNode.Add<Image>(Sprite());
  preview.keepsAspect = true;
  preview.fillFrom = FillFrom::Bottom;
  return {preview, locked};
}

ShopItemView::Parts CellParts(const CellFrame& frame, Image& preview, Image& locked,
                              const UnlockButton& unlock, core::ButtonExtended& choose, Node& dot,
                              Node& lock) {
  return {
      .previewImage = preview,
      .previewLocked = locked,
      .title = frame.title,
      .buttonUnlock = unlock.button,
      .buttonIcon = unlock.icon,
      .buttonLabel = unlock.label,
      .buttonSelect = choose,
      .tryOn = frame.picture,
      .selectedUI = frame.chosen,
      .icons = {.coin = Sprite("props/coin"),
                .video = Sprite("ui/video"),
                .song = Sprite("ui/music"),
                .calendar = Sprite("ui/calendar"),
                .themeReward = Sprite("ui/tower")},
      .notification = dot,
      .iconLock = lock,
      .iconLoading = unlock.loading,
      .colorLocked = kLockedTint,
      .unlockSprite = &unlock.face,
      .itemScaleDefault = 1,
      .itemScaleCompact = kShopCompactScale,
  };
}

// The cell's taps: its picture tries the item on, its buttons unlock or choose it. An unlock is
// celebrated over the picture.
void WireTaps(ShopItemView& view, Node& picture, const UnlockButton& unlock,
              core::ButtonExtended& choose) {
  Node& sparks = AddAt(picture, "Sparks", anchor::kCenter, {0, 0}, {0, 0});
  // The cats' puff, at the size of a cell.
  sparks.SetScale(kSparksScale);
  auto& burst =
      sparks.Add<Particles>(ParticleEffect::Load(kUnlockSparks),
                            Particles::Options{.playsOnActivate = false, .clock = Clock::Real});
  view.GetNode().Add<UnlockCelebration>(view, burst);
  picture.Get<Button>()->OnClick.Listen(view, [&view] { view.OnSelectClick(); });
  unlock.button.OnClick.Listen(view, [&view](core::ButtonID) { view.OnUnlockClick(); });
  choose.OnClick.Listen(view, [&view](core::ButtonID) { view.OnSelectClick(); });
}

ShopItemView& MakeShopItemView(Node& cell, ShopItemView::Parts parts) {
  return cell.Add<ShopItemView>(std::move(parts));
}

}  // namespace

ShopItemView& BuildPictureCell(Node& row, const PictureCellLook& look,
                               const CellViewMaker& makeView) {
  const CellFrame frame = AddCellFrame(row);
  const Pictures pictures = AddPictures(frame.picture, !look.lockedPictureIsBadge);
  const UnlockButton unlock = AddUnlockButton(frame.cell);
  core::ButtonExtended& choose = AddChooseButton(frame.cell);
  Node& dot = AddDot(frame.cell);
  Node& lock = look.lockedPictureIsBadge ? AddLockBadge(frame.cell) : AddLock(frame.cell);
  Image& locked = pictures.locked != nullptr ? *pictures.locked : *lock.Get<Image>();
  ShopItemView::Parts parts = CellParts(frame, pictures.preview, locked, unlock, choose, dot, lock);
  parts.rewardType = look.rewardType;
  parts.location = look.location;
  ShopItemView& view = makeView(frame.cell, std::move(parts));
  WireTaps(view, frame.picture, unlock, choose);
  return view;
}

// A smaller cell keeps its full rectangle in the row, so a row of four draws them closer.
ShopItemShelf& BuildShopRow(Node& list) {
  Node& row = list.AddChild("Shelf");
  row.Add<StackItem>(StackItem::Options{.size = {0, kShopCellSize.y}});
  Node& items = row.AddChild("Items");
  items.Rect().Fill();
  auto& stack = items.Add<Stack>(Stack::Options{.axis = kHorizontal, .spacing = kShopCellGap});
  const float compactGap =
      kShopCellGap * kShopCompactScale - kShopCellSize.x * (1 - kShopCompactScale);
  return row.Add<ShopItemShelf>(
      stack, ShopItemShelf::Spacing{.gap = kShopCellGap, .height = kShopCellSize.y},
      ShopItemShelf::Spacing{.gap = compactGap, .height = kShopCellSize.y * kShopCompactScale});
}

ShopItemView& BuildFoodCell(Node& row) {
  return BuildPictureCell(row,
                          {.rewardType = services::RewardType::food_unlock,
                           .location = core::CurrencySpendLocation::food_unlock},
                          MakeShopItemView);
}

ShopItemView& BuildThemeCell(Node& row) {
  return BuildPictureCell(row, {}, MakeShopItemView);
}

CharacterItemView& BuildCharacterCell(Node& row) {
  const CellFrame frame = AddCellFrame(row);
  Node& shadow = AddAt(frame.picture, "Shadow", anchor::kBottom, {0, kCatFoot - 10}, kShadowSize);
  shadow.Add<Image>("ui/disc", kShadow);
  const Pictures pictures = AddPictures(frame.picture, true);
  Node& seat = AddAt(frame.picture, "Cat", anchor::kBottom, {0, kCatFoot}, {0, 0});
  seat.SetScale(kCatScale);
  gameplay::CharacterAnimation& cat = gameplay::BuildCatView(seat, {.isInterface = true});
  const UnlockButton unlock = AddUnlockButton(frame.cell);
  core::ButtonExtended& choose = AddChooseButton(frame.cell);
  Node& dot = AddDot(frame.cell);
  Node& lock = AddLock(frame.cell);
  ShopItemView::Parts parts =
      CellParts(frame, pictures.preview, *pictures.locked, unlock, choose, dot, lock);
  parts.rewardType = services::RewardType::character_unlock;
  parts.location = core::CurrencySpendLocation::character_unlock;
  auto& view = frame.cell.Add<CharacterItemView>(std::move(parts), cat, shadow);
  WireTaps(view, frame.picture, unlock, choose);
  return view;
}

}  // namespace purrlo::screens
