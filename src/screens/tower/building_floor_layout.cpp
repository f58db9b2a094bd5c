/*
 * Builds the node trees of a tower floor, a decoration slot, its hammer and a cat place, and
 * returns the component that drives each. A builder makes the nodes first, then the component,
 * which takes references to them, and last connects the taps, which call back into that component.
 * Everything inside a floor counts from one node on the floor line, so the room, the lock, the
 * title and the slot holders share an origin. Floors and slots don't call each other here; the
 * caller passes the slot builders on as templates, and the hammer reaches its slot only through
 * its own reference.
 */
#include "screens/tower/building_floor_layout.h"

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameplay/cats/cat_body.h"
#include "screens/kit/look.h"
#include "screens/kit/shapes.h"
#include "screens/kit/text.h"
#include "screens/tower/sprite_area.h"

namespace purrlo::screens {
namespace {

// Design pixels from the floor line, y up, as docs/tower.md measures them.
constexpr Vec2 kFloorSize{1080, kFloorAboveLine + kFloorBelowLine};
// The box spans y 600 to 664, just under the view's top edge at 680.
constexpr Vec2 kTitlePlace{0, 632};
constexpr Vec2 kTitleSize{560, 64};
constexpr float kTitleText = 44;
// From the word down, the boxes stack without overlapping: the word takes y 227 to 317, the star
// counts 135 to 205 and the message -5 to 115. A taller box needs its neighbours moved.
constexpr Vec2 kLockPlace{0, 420};
constexpr Vec2 kLockWordPlace{0, 272};
constexpr Vec2 kLockWordSize{560, 90};
constexpr float kLockWordText = 60;
constexpr Vec2 kBarPlace{0, 170};
// The star hangs from the bar's parent, not from the bar, so its y has to repeat the bar's 170
// when the bar is moved.
constexpr Vec2 kStarPlace{-272, 170};
constexpr Vec2 kStarCountSize{200, 70};
constexpr float kStarCountText = 44;
constexpr Vec2 kMessagePlace{0, 55};
constexpr Vec2 kMessageSize{860, 120};
constexpr float kMessageText = 40;
constexpr float kDotSize = 56;
constexpr Vec2 kLockDotPlace{96, 500};
constexpr Vec2 kRewardSize{180, 180};
constexpr Vec2 kPlaceIconArea{124, 124};

constexpr const char* kUnlockFloorSound = "audio/sfx/floor_unlock.mp3";
constexpr const char* kBuildSound = "audio/sfx/build.mp3";
constexpr const char* kEquipSound = "audio/sfx/equip.mp3";
constexpr const char* kHammerSound = "audio/sfx/hammer.mp3";

// A point of a floor, or of a slot, with nothing of its own size.
Node& AddPoint(Node& parent, std::string name, Vec2 place = {0, 0}) {
  Node& point = parent.AddChild(std::move(name));
  // A point left at the default place keeps its parent's origin: a slot put at {100, 50} under
  // such a holder also stands at {100, 50} from the floor line.
  point.Rect().Place(anchor::kCenter, place, {0, 0});
  return point;
}

// Returns the view so that a caller can hand it on in Parts; callers name a sprite only where the
// picture is the same for the whole tower.
SpriteView& ShowSprite(Node& parent, std::string name, Vec2 place = {0, 0},
                       const std::string& sprite = {}) {
  return AddPoint(parent, std::move(name), place).Add<SpriteView>(Sprite(sprite));
}

Node& AddBox(Node& parent, std::string name, Vec2 place, Vec2 size) {
  Node& box = parent.AddChild(std::move(name));
  box.Rect().Place(anchor::kCenter, place, size);
  return box;
}

Node& AddDot(Node& parent, Vec2 place) {
  Node& dot = AddBox(parent, "Dot", place, Vec2(kDotSize));
  kit::Outlined(dot, "ui/disc", kit::kRed);
  // Hidden from the start, because the floor reads the reward dot's active state as "the room can
  // be claimed".
  dot.SetActive(false);
  return dot;
}

// The label starts empty. Only the alignment differs between the two counts, so it is changed on a
// local copy of the shared style.
Label& AddNumber(Node& parent, std::string name, Vec2 place, Vec2 align) {
  Node& box = AddBox(parent, std::move(name), place, kStarCountSize);
  TextStyle style = kit::OverRoom(kStarCountText);
  style.align = align;
  return box.Add<Label>("", style);
}

// Carries the bar's component and both labels out of AddStarBar. They belong to scene nodes, so
// the references stay good after this struct is gone.
struct StarBar {
  ProgressBarRequiredStar& bar;
  Label& lastStars;
  Label& requiredStars;
};

// The track, its fill from the left and the star at its left end, with "3/6" over the track.
StarBar AddStarBar(Node& lock, const meta::TowerPictures& pictures) {
  Node& barNode = AddPoint(lock, "StarBar", kBarPlace);
  barNode.Add<SpriteView>(Sprite(pictures.starTrack));
  const Sprite fill(pictures.starFill);
  Node& filled = barNode.AddChild("Fill");
  CoverSprite(filled, fill);
  Image& fillImage = filled.Add<Image>(fill);
  fillImage.fillFrom = FillFrom::Left;
  // Starts empty; the bar component made below receives this image to show its progress on.
  fillImage.fill = 0;
  ShowSprite(lock, "Star", kStarPlace, pictures.star);
  // The count ends at the track's middle and the requirement begins there.
  Label& last = AddNumber(barNode, "LastStars", {-kStarCountSize.x / 2, 0}, anchor::kRight);
  Label& required = AddNumber(barNode, "RequiredStars", {kStarCountSize.x / 2, 0}, anchor::kLeft);
  auto& bar = barNode.Add<ProgressBarRequiredStar>(fillImage);
  return {bar, last, required};
}

}  // namespace

// Children are added from back to front: the room, its slots, the lock, and then the beam, title
// and rosette. Moving the lock later would put it over the rosette, which has to show on a locked
// floor.
BuildingFloor& BuildBuildingFloor(Node& holder, meta::TowerData& tower) {
  const meta::TowerPictures& pictures = tower.pictures;
  Node& floor = holder.AddChild("Floor");
  floor.Rect().Place(anchor::kTop, {0, 0}, kFloorSize);
  Node& line = floor.AddChild("FloorLine");
  const Vec2 lineShare{0.5f, kFloorBelowLine / kFloorSize.y};
  line.Rect().SetAnchors({lineShare, lineShare}).SetSize({0, 0});

  SpriteView& wall = ShowSprite(line, "Wall");
  SpriteView& floorImage = ShowSprite(line, "FloorImage");
  SpriteView& floorBottom = ShowSprite(line, "FloorBottom");
  Node& decorations = AddPoint(line, "Decorations");
  Node& cats = AddPoint(line, "Cats");
  Node& icons = AddPoint(line, "Icons");

  // The veil takes every tap on a locked floor.
  Node& lock = AddBox(line, "Lock", {0, (kFloorAboveLine - kFloorBelowLine) / 2}, kFloorSize);
  // This button is as large as the whole floor, and it goes without the pressing effect that the
  // rosette keeps.
  auto& overlay =
      lock.Add<core::ButtonExtended>(core::ButtonBase::Options{.pressingEffect = false});
  // The lock's box is centred 230 above the floor line so that it covers y -220 to 680. Moving the
  // veil down by the same 230 brings its origin back to the line, and the lock's parts can use
  // floor coordinates.
  Node& veil = AddPoint(lock, "Veil", {0, -(kFloorAboveLine - kFloorBelowLine) / 2});
  veil.Add<SpriteView>(Sprite(pictures.lockVeil));
  Node& lockParts = AddPoint(veil, "Parts");
  Node& padlock = AddPoint(lockParts, "Padlock", kLockPlace);
  padlock.Add<SpriteView>(Sprite(pictures.floorLock));
  Node& lockDot = AddDot(lockParts, kLockDotPlace);
  Node& word = AddBox(lockParts, "Word", kLockWordPlace, kLockWordSize);
  services::LocalizedText& wordText =
      kit::AddText(word, "building_locked", kit::OverRoom(kLockWordText));
  const StarBar bar = AddStarBar(lockParts, pictures);
  Node& message = AddBox(lockParts, "Message", kMessagePlace, kMessageSize);
  Label& messageLabel = message.Add<Label>("", kit::OverRoom(kMessageText));
  // The label is made empty and the key component beside it is given that label to write to, so
  // the text comes from the key and not from here.
  auto& messageText =
      message.Add<services::LocalizedStringKey>(messageLabel, "building_lock_downstairs");

  // From here on the nodes hang from the line and not from the lock, so they stay when the lock's
  // node is switched off.
  SpriteView& pillar = ShowSprite(line, "Pillar", {0, 0}, pictures.pillar);
  Node& title = AddBox(line, "Title", kTitlePlace, kTitleSize);
  services::LocalizedText& titleText = kit::AddText(title, "", kit::OverRoom(kTitleText));

  Node& rosette = AddBox(line, "Reward", {0, 0}, kRewardSize);
  auto& rewardButton = rosette.Add<core::ButtonExtended>(core::ButtonBase::Options{});
  SpriteView& rewardImage = ShowSprite(rosette, "Rosette");
  // With a 180 box and a 56 dot this gives {62, 70}: the dot's right edge meets the box's edge at
  // 90, and its top stands 8 above the box.
  Node& rewardDot = AddDot(rosette, {kRewardSize.x / 2 - kDotSize / 2, kRewardSize.y / 2 - 20});

  // The named members must keep the order in which Parts declares them, or this doesn't compile.
  // The one left out, rewardObject, stays null.
  auto& view = floor.Add<BuildingFloor>(
      tower, BuildingFloor::Parts{.title = titleText,
                                  .decorationSlotsHolder = decorations,
                                  .characterSlotsHolder = cats,
                                  .iconsHolder = icons,
                                  .floorImage = floorImage,
                                  .wallImage = wall,
                                  .floorBotImage = floorBottom,
                                  .topPillar = pillar,
                                  .lockedOverlay = overlay,
                                  .textRequiredStars = bar.requiredStars,
                                  .textLastStarNumber = bar.lastStars,
                                  .textButton = wordText,
                                  .iconLocked = padlock,
                                  .notificationButton = lockDot,
                                  .iconBuildingReward = rewardButton,
                                  .rewardImage = rewardImage,
                                  .notificationReward = rewardDot,
                                  .barProgress = bar.bar,
                                  .lockMessage = messageText,
                                  .sfxUnlockFloor = AudioClip::Packaged(kUnlockFloorSound)});
  // The handlers run long after this function returns. Capturing `view` by reference works because
  // it refers to the component itself, not to a local object.
  overlay.OnClick.Listen(view, [&view](core::ButtonID) { view.OnClickUnlockRoom(); });
  rewardButton.OnClick.Listen(view, [&view](core::ButtonID) { view.OnClickReward(); });
  return view;
}

// Takes no pictures, so it fits DecorationTemplate as it is and needs no lambda around it.
DecorationSlot& BuildDecorationSlot(Node& holder) {
  Node& slot = AddPoint(holder, "DecorationSlot");
  SpriteView& highlight = ShowSprite(slot, "Highlight");
  SpriteView& preview = ShowSprite(slot, "Preview");
  // The tap area is a node of its own, apart from the sprites, so its rectangle can differ from
  // the picture's.
  Node& area = slot.AddChild("Button");
  auto& button = area.Add<Button>();
  auto& view =
      slot.Add<DecorationSlot>(DecorationSlot::Parts{.preview = preview,
                                                     .highlight = highlight,
                                                     .button = button,
                                                     .sfxUnlock = AudioClip::Packaged(kBuildSound),
                                                     .sfxEquip = AudioClip::Packaged(kEquipSound)});
  button.OnClick.Listen(view, [&view] { view.OnClickDecorationSlot(); });
  return view;
}

BuildingIcon& BuildBuildingIcon(Node& holder, const meta::TowerPictures& pictures) {
  // The icon's rectangle is the hammer's, the grip at its pivot.
  const Sprite hammer(pictures.hammer);
  // The bounds count from the sprite's own origin, so -min / size is that origin as a share of the
  // box. Bounds from {-30, -20} to {70, 180} would give a size of {100, 200} and a pivot of {0.3,
  // 0.1}.
  const Box bounds = hammer.Bounds();
  Node& icon = holder.AddChild("Build");
  icon.Rect()
      .SetAnchors({anchor::kCenter, anchor::kCenter})
      .SetPivot(-bounds.min / bounds.Size())
      .SetSize(bounds.Size());
  Node& grip = AddPoint(icon, "Hammer");
  // AddPoint has anchored the grip at the centre; this moves it onto the icon's pivot. Only this
  // child is rotated, so the hammer swings about its grip while the icon's tap rectangle stays
  // still.
  grip.Rect().SetAnchors({icon.Rect().Pivot(), icon.Rect().Pivot()});
  grip.SetRotation(BuildingIcon::kStartRotation);
  grip.Add<SpriteView>(hammer);
  auto& view = icon.Add<BuildingIcon>(grip, AudioClip::Packaged(kHammerSound));
  // A tap on the hammer is a tap on its slot.
  icon.Add<Button>().OnClick.Listen(view, [&view] {
    // The slot isn't set here; until it is, a tap does nothing.
    if (view.slot) view.slot->OnClickDecorationSlot();
  });
  return view;
}

// The cat's node goes in between the seat and the seat's front, so that the front can cover part
// of the cat.
CharacterSlot& BuildCharacterSlot(Node& holder, const meta::TowerPictures& pictures) {
  Node& place = AddPoint(holder, "CharacterSlot");
  SpriteView& seat = ShowSprite(place, "Seat");
  SpriteView& empty = ShowSprite(place, "Empty");
  Node& catSeat = AddPoint(place, "Cat");
  // The scale is set on the holder, so the cat view built under it inherits it.
  catSeat.SetScale(CharacterSlot::kCatScale);
  gameplay::CharacterAnimation& cat = gameplay::BuildCatView(catSeat, {.isInterface = true});
  SpriteView& front = ShowSprite(place, "Front");
  Node& area = place.AddChild("Button");
  auto& button = area.Add<Button>();
  Node& add = AddBox(place, "Add", {0, 0}, kPlaceIconArea);
  add.Add<SpriteView>(Sprite(pictures.placeAdd));
  Node& locked = AddBox(place, "Locked", {0, 0}, kPlaceIconArea);
  locked.Add<SpriteView>(Sprite(pictures.placeLock));
  auto& view = place.Add<CharacterSlot>(CharacterSlot::Parts{.seat = seat,
                                                             .slotImage = empty,
                                                             .seatFront = front,
                                                             .character = cat,
                                                             .iconAdd = add,
                                                             .iconLock = locked,
                                                             .button = button});
  // The add and lock icons are siblings of the tap area, not its children, so each has a button of
  // its own; all three end in the same handler.
  const auto tap = [&view] { view.OnCharacterSlotClick(); };
  button.OnClick.Listen(view, tap);
  add.Add<Button>().OnClick.Listen(view, tap);
  locked.Add<Button>().OnClick.Listen(view, tap);
  return view;
}

}  // namespace purrlo::screens
