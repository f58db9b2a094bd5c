/*
 * Turns the packaged JSON into tower records and answers searches over them. Load works from the
 * top down, floors, then slots, then their choices, through the Read helpers: a member read with
 * at() must be present, while one read through OptionalMember falls back to a default. Packaged
 * keeps a single loaded tower for the run. The searches return pointers into its vectors, so
 * adding or removing records after loading could leave those pointers dangling.
 */
#include "meta/tower/tower_data.h"

#include <optional>
#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/system/resources.h"

namespace purrlo::meta {
namespace {

std::string TextOr(const Json& json, const char* key, std::string fallback = {}) {
  const Json& member = OptionalMember(json, key);
  // Only a null member takes the fallback. One that is present but is not text makes get throw, so
  // a mistyped value stops the load.
  return member.is_null() ? std::move(fallback) : member.get<std::string>();
}

Vec2 PlaceOr(const Json& json, const char* key) {
  const Json& member = OptionalMember(json, key);
  return member.is_null() ? Vec2(0) : member.get<Vec2>();
}

TowerPictures ReadPictures(const Json& json) {
  return {.pillar = TextOr(json, "pillar"),
          .hammer = TextOr(json, "hammer"),
          .floorLock = TextOr(json, "floorLock"),
          .lockVeil = TextOr(json, "lockVeil"),
          .starTrack = TextOr(json, "starTrack"),
          .starFill = TextOr(json, "starFill"),
          .star = TextOr(json, "star"),
          .placeAdd = TextOr(json, "placeAdd"),
          .placeLock = TextOr(json, "placeLock")};
}

// The shop's part of a decoration or a cat place. Remote pricing may rewrite the unlock type and
// the price later, in place.
void ReadItem(const Json& json, core::ListItemType type, int index, core::ShopItemData& item) {
  // Read first, because the error below names the item by its id.
  item.id = json.at("id").get<std::string>();
  item.index = index;
  item.itemType = type;
  item.title = TextOr(json, "title");
  // An item that names no unlock type is Free, and with no price either it costs 0.
  const std::string unlockType = TextOr(json, "unlockType", "Free");
  const auto parsed = ParseEnum<core::ItemUnlockType>(unlockType);
  // An unknown name ends the load here, so a misspelt type can't pass as a free item.
  if (!parsed) throw std::runtime_error("\"" + item.id + "\": no unlock type " + unlockType);
  item.unlockType = *parsed;
  item.price = OptionalMember(json, "price").is_null() ? 0 : json.at("price").get<int>();
  item.previewImage = TextOr(json, "previewImage");
  item.previewLocked = TextOr(json, "previewLocked");
  item.localizedKey = TextOr(json, "localizedKey");
}

DecorationSlotData ReadSlot(const Json& json) {
  DecorationSlotData slot{
      .id = json.at("id").get<std::string>(),
      .slotImage = TextOr(json, "slotImage"),
      .position = json.at("position").get<Vec2>(),
      .iconPosition = json.at("iconPosition").get<Vec2>(),
      .highlight = TextOr(json, "highlight"),
      .decorationSlotIDRequire = TextOr(json, "decorationSlotIDRequire"),
  };
  for (const Json& choice : json.at("decorations")) {
    // The record is appended first and filled in place. The reference holds because nothing else
    // joins this vector until the next turn of the loop.
    DecorationData& decoration = slot.decorations.emplace_back();
    // The size already counts the new record, so the first choice gets index 0 and the third index
    // 2. Each slot starts again from 0.
    const int index = static_cast<int>(slot.decorations.size()) - 1;
    ReadItem(choice, core::ListItemType::Decoration, index, decoration);
    decoration.decorationAsset = choice.at("decorationAsset").get<std::string>();
  }
  return slot;
}

FloorData ReadFloor(const Json& json) {
  // A floor without "enabled" is enabled: the null test comes first, so at("enabled") is never
  // reached for a missing member.
  FloorData floor{
      .id = json.at("id").get<std::string>(),
      .enabled = OptionalMember(json, "enabled").is_null() || json.at("enabled").get<bool>(),
      .requiredStar = json.at("requiredStar").get<unsigned>(),
      .title = json.at("title").get<std::string>(),
      .floorSprite = TextOr(json, "floorSprite"),
      .wallSprite = TextOr(json, "wallSprite"),
      .floorBotSprite = TextOr(json, "floorBotSprite"),
      .themeReward = json.at("themeReward").get<std::string>(),
      .previewTheme = TextOr(json, "previewTheme"),
      .topPanelColor = json.at("topPanelColor").get<Color>(),
      .rewardIcon = TextOr(json, "rewardIcon"),
      .rewardPosition = PlaceOr(json, "rewardPosition"),
  };
  for (const Json& slot : json.at("decorationSlots")) {
    floor.decorationSlots.push_back(ReadSlot(slot));
  }
  for (const Json& place : json.at("characterSlots")) {
    CharacterSlotData& slot = floor.characterSlots.emplace_back();
    const int index = static_cast<int>(floor.characterSlots.size()) - 1;
    // Cat places share the shop fields with decorations, and their index likewise restarts at 0 on
    // each floor.
    ReadItem(place, core::ListItemType::CharacterSlot, index, slot);
    slot.position = PlaceOr(place, "position");
    slot.iconPosition = PlaceOr(place, "iconPosition");
    slot.seatSprite = TextOr(place, "seatSprite");
    slot.seatFrontSprite = TextOr(place, "seatFrontSprite");
  }
  return floor;
}

}  // namespace

TowerData& TowerData::Packaged() {
  static PerRun<std::optional<TowerData>> packaged;
  // The tower is loaded into a temporary and stored only on success. If Load throws, the optional
  // stays empty and the next call tries again.
  if (!*packaged) *packaged = Load();
  // The first star reaches the run's optional, the second the tower inside it.
  return **packaged;
}

TowerData TowerData::Load() {
  TowerData tower;
  // The callback fills the local tower by reference, so it has to run before Load returns.
  Resources::ReadJson(kAssetName, [&tower](const Json& json) {
    for (const Json& floor : json.at("floors")) tower.floors.push_back(ReadFloor(floor));
    tower.wipFloorSprite = TextOr(json, "wipFloorSprite");
    tower.platformSprite = TextOr(json, "platformSprite");
    const Json& pictures = OptionalMember(json, "pictures");
    // Without the "pictures" object every picture name stays empty.
    if (!pictures.is_null()) tower.pictures = ReadPictures(pictures);
  });
  return tower;
}

FloorData* TowerData::FindFloor(std::string_view id) {
  for (FloorData& floor : floors) {
    if (floor.id == id) return &floor;
  }
  return nullptr;
}

FloorData* TowerData::FloorBefore(std::string_view id) {
  // Starts at 1 so that i - 1 is always a valid index. With F01, F02 and F03, the id "F03" matches
  // at i = 2 and gives F02.
  for (std::size_t i = 1; i < floors.size(); ++i) {
    if (floors[i].id == id) return &floors[i - 1];
  }
  return nullptr;
}

DecorationSlotData* TowerData::FindSlot(std::string_view id) {
  for (FloorData& floor : floors) {
    for (DecorationSlotData& slot : floor.decorationSlots) {
      if (slot.id == id) return &slot;
    }
  }
  return nullptr;
}

CharacterSlotData* TowerData::FindCharacterSlot(std::string_view id) {
  for (FloorData& floor : floors) {
    for (CharacterSlotData& slot : floor.characterSlots) {
      if (slot.id == id) return &slot;
    }
  }
  return nullptr;
}

std::vector<DecorationData*> TowerData::GetAllDecorationData() {
  std::vector<DecorationData*> all;
  for (FloorData& floor : floors) {
    for (DecorationSlotData& slot : floor.decorationSlots) {
      // Iterates by reference throughout, since the address of a loop copy would be useless once
      // the loop moved on.
      for (DecorationData& decoration : slot.decorations) all.push_back(&decoration);
    }
  }
  return all;
}

std::vector<CharacterSlotData*> TowerData::GetAllCharacterSlotData() {
  std::vector<CharacterSlotData*> all;
  for (FloorData& floor : floors) {
    for (CharacterSlotData& slot : floor.characterSlots) all.push_back(&slot);
  }
  return all;
}

}  // namespace purrlo::meta
