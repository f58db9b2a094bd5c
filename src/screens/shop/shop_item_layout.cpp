/*
 * Puts whole shop cells together from the shared pieces: frame, pictures, buttons and marks are
 * built first, CellParts bundles them for a view, the view is made on the cell's node, and
 * WireTaps connects it last, since the taps and the celebration need the view. BuildPictureCell
 * serves the cells that show a picture and takes the maker of the view as an argument;
 * BuildCharacterCell goes its own way to seat a cat. BuildShopRow makes the shelf that cells are
 * added to.
 */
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
#include "screens/shop/shop_cell_parts.h"

namespace purrlo::screens {
namespace {

using kit::AddAt;

constexpr float kBadgeSize = 84;
constexpr float kBadgeInset = 10;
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
    // The scale is read only when no pop is running. A second unlock in the middle of a pop would
    // otherwise take the swollen scale for the resting one and leave the cell too large. A cell
    // resting at 0.76 pops from 0.76 * 1.12 = 0.8512 and comes back to 0.76.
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

// The item's locked picture as the lock itself, a little larger, over the picture's corner.
Node& AddLockBadge(Node& cell) {
  Node& badge =
      AddAt(cell, "Lock", anchor::kTopLeft, {kBadgeInset, -kBadgeInset}, Vec2(kBadgeSize));
  // The sprite starts empty, as the locked picture belongs to the item that the cell will show.
  badge.Add<Image>(Sprite()).keepsAspect = true;
  return badge;
}

// The locked picture is null when it is a badge instead, and the caller then has to supply the
// badge's image.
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
  // The fill starts at the foot, so a partly filled picture leaves the locked one visible above
  // it.
  preview.fillFrom = FillFrom::Bottom;
  return {preview, locked};
}

// The frame and the unlock button are bundles of references to nodes and components, so the parts
// stay good after the caller's local bundles are gone. The reward type and the location are left
// for the caller to set, since they differ by the kind of cell.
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
  // The sparks wait for Celebrate to play them instead of starting when the cell appears.
  auto& burst =
      sparks.Add<Particles>(ParticleEffect::Load(kUnlockSparks),
                            Particles::Options{.playsOnActivate = false, .clock = Clock::Real});
  // The celebration scales the node it sits on, so the view must be on the cell's own node for the
  // whole cell to pop.
  view.GetNode().Add<UnlockCelebration>(view, burst);
  // This relies on the Button that AddCellFrame put on the picture. A tap here and a tap on the
  // choose button end in the same call.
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
  const CellFrame frame = AddCellFrame(row, kShopCellSize);
  const Pictures pictures = AddPictures(frame.picture, !look.lockedPictureIsBadge);
  const UnlockButton unlock = AddUnlockButton(frame.cell);
  core::ButtonExtended& choose = AddChooseButton(frame.cell);
  Node& dot = AddDot(frame.cell);
  Node& lock = look.lockedPictureIsBadge ? AddLockBadge(frame.cell) : AddLock(frame.cell);
  // With a badge, AddPictures made no locked picture, so the badge's image takes that part and its
  // node serves as the lock as well. Without one, the locked picture lies under the preview and
  // the lock is a plain icon.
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
  // The stack still counts 310 for a cell drawn at 0.76, or 235.6 wide, so the gap has to take
  // back the 74.4 left empty: 24 * 0.76 - 310 * 0.24 = -56.16. Between the drawn cells that leaves
  // 18.24, the full gap at the same scale.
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
  // The empty look keeps the defaults: no reward type, no spend location, and the locked picture
  // under the preview.
  return BuildPictureCell(row, {}, MakeShopItemView);
}

// The shadow, both pictures and the cat share the picture's place, and CharacterItemView shows
// either the cat or the other three.
CharacterItemView& BuildCharacterCell(Node& row) {
  const CellFrame frame = AddCellFrame(row, kShopCellSize);
  Node& shadow = AddAt(frame.picture, "Shadow", anchor::kBottom, {0, kCatFoot - 10}, kShadowSize);
  shadow.Add<Image>("ui/disc", kShadow);
  // Asking for the locked picture here is what makes the dereference of pictures.locked below
  // valid.
  const Pictures pictures = AddPictures(frame.picture, true);
  // The seat has no size: it is a point 18 above the picture's foot that carries the cat's scale,
  // so the cat is built at its own size and shrunk as a whole.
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
