#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/shop_item_data.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace purrlo::meta {

// One choice that a decoration slot offers. It is owned through the shop's keys, and its unlock
// type Free does not make it owned: the player still takes it once.
struct DecorationData : core::ShopItemData {
  // The picture that fills the slot when this choice is placed.
  std::string decorationAsset;
};

// A place for a cat. Its unlock type Free makes it available from the start; `previewImage` is the
// picture of the empty place.
struct CharacterSlotData : core::ShopItemData {
  // From the floor line, y up: where the cat's feet go, and its add or lock icon.
  Vec2 position;
  Vec2 iconPosition;
  // What the cat sits on, and what lies in front of it; empty for a place without a front.
  std::string seatSprite;
  std::string seatFrontSprite;
};

struct DecorationSlotData {
  // The floor's id, "_", then the slot's own name.
  std::string id;
  // Shown while the slot holds no decoration.
  std::string slotImage;
  // In the order that the decoration panel lists them.
  std::vector<DecorationData> decorations;
  // In the floor's decoration area, and the build icon's in its icon area.
  Vec2 position;
  Vec2 iconPosition;
  // The outline while the slot is selected; empty keeps the slot view's own.
  std::string highlight;
  // A slot that must hold a decoration before this one is shown at all; empty for none.
  std::string decorationSlotIDRequire;
};

struct FloorData {
  // "F" and two digits, the lowest floor being "F01".
  std::string id;
  // A disabled floor is built only in the developers' mode.
  bool enabled = true;
  // The star total at which the floor opens; 0 opens it at once.
  unsigned requiredStar = 0;
  // The translation key of the floor's name, also the room's name in the reports.
  std::string title;
  std::vector<DecorationSlotData> decorationSlots;
  std::vector<CharacterSlotData> characterSlots;
  std::string floorSprite;
  std::string wallSprite;
  std::string floorBotSprite;
  // The id of the background theme that finishing the floor gives, and its preview.
  std::string themeReward;
  std::string previewTheme;
  Color topPanelColor;
  // The rosette of the room that the floor gives, and where it stands from the floor line.
  std::string rewardIcon;
  Vec2 rewardPosition;
};

// The pieces that every floor shows.
struct TowerPictures {
  std::string pillar;
  std::string hammer;
  std::string floorLock;
  std::string lockVeil;
  std::string starTrack;
  std::string starFill;
  std::string star;
  std::string placeAdd;
  std::string placeLock;
};

// The tower's authored content, lowest floor first: the order in which floors are built and in
// which every search below runs. The records are owned here; everyone else refers to them, so
// that remote pricing, which changes them in place, is seen by all.
struct TowerData {
  static constexpr std::string_view kAssetName = "Json/Tower.json";

  std::vector<FloorData> floors;
  // The unfinished top and the ground at the foot.
  std::string wipFloorSprite;
  std::string platformSprite;
  TowerPictures pictures;

  // The packaged tower, read on first use and kept for the run. Throws AssetError.
  static TowerData& Packaged();
  static TowerData Load();

  // The first match, or null.
  FloorData* FindFloor(std::string_view id);
  // The record before that floor's, a disabled one too; null for the first or an unknown id.
  FloorData* FloorBefore(std::string_view id);
  DecorationSlotData* FindSlot(std::string_view id);
  CharacterSlotData* FindCharacterSlot(std::string_view id);

  // Floor after floor, slot after slot; a decoration that two slots offer is there twice.
  std::vector<DecorationData*> GetAllDecorationData();
  std::vector<CharacterSlotData*> GetAllCharacterSlotData();
};

}  // namespace purrlo::meta
