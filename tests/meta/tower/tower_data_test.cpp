#include "meta/tower/tower_data.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/base/json.h"
#include "engine/system/resources.h"
#include "engine/text/translations.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::ItemUnlockType;
using meta::DecorationSlotData;
using meta::FloorData;
using meta::TowerData;
using testing::ElementsAre;
using testing::IsEmpty;

// The stars that the twelve songs give together, three each.
constexpr unsigned kAllStars = 36;

// Two floors whose slots share ids, as a careless edit would leave them.
TowerData TwoFloorsSharingIds() {
  TowerData tower;
  for (const char* id : {"F01", "F02"}) {
    FloorData& floor = tower.floors.emplace_back(FloorData{.id = id});
    for (const char* slot : {"F01_Sofa", "F01_Lamp"}) {
      DecorationSlotData& decorations = floor.decorationSlots.emplace_back();
      decorations.id = slot;
      decorations.decorations.emplace_back().id = std::string(id) + "_choice";
    }
    floor.characterSlots.emplace_back().id = "F01_Cat";
  }
  return tower;
}

TEST(TowerData, LooksUpTheFirstMatchFromTheLowestFloor) {
  TowerData tower = TwoFloorsSharingIds();
  EXPECT_EQ(tower.FindFloor("F02"), &tower.floors[1]);
  EXPECT_EQ(tower.FindSlot("F01_Lamp"), &tower.floors[0].decorationSlots[1]);
  EXPECT_EQ(tower.FindCharacterSlot("F01_Cat"), &tower.floors[0].characterSlots[0]);
  EXPECT_EQ(tower.FindFloor("F1"), nullptr);
  EXPECT_EQ(tower.FindSlot("f01_lamp"), nullptr);
  EXPECT_EQ(tower.FindCharacterSlot(""), nullptr);

  std::vector<std::string> all;
  for (const auto* decoration : tower.GetAllDecorationData()) all.push_back(decoration->id);
  EXPECT_THAT(all, ElementsAre("F01_choice", "F01_choice", "F02_choice", "F02_choice"));
  EXPECT_EQ(tower.GetAllCharacterSlotData().size(), 2u);

  TowerData empty;
  EXPECT_THAT(empty.GetAllDecorationData(), IsEmpty());
  EXPECT_THAT(empty.GetAllCharacterSlotData(), IsEmpty());
}

// The packaged tower: seven floors that the songs' stars can open, whose ids are the keys of the
// player's progress and of the remote prices.
TEST(TowerData, ThePackagedTowerHoldsTogether) {
  const TestEngine engine;
  TowerData& tower = TowerData::Packaged();
  ASSERT_EQ(tower.floors.size(), 7u);

  // Each room's preview, by its theme.
  std::map<std::string, std::string> previews;
  Resources::ReadJson("Json/Rooms.json", [&previews](const Json& json) {
    for (const auto& [theme, room] : json.at("rooms").items()) previews[theme] = room.at("preview");
  });
  Translations::SetLanguage("English");
  const auto isWorded = [](const std::string& key) { return Translations::Find(key) != nullptr; };

  std::set<std::string> floorIds;
  std::set<std::string> slotIds;
  // Decorations and cat places are owned under one key each, so no two of them share an id.
  std::set<std::string> ownedIds;
  std::vector<std::string> rewards;
  unsigned lastStars = 0;
  for (const FloorData& floor : tower.floors) {
    SCOPED_TRACE(floor.id);
    EXPECT_TRUE(floorIds.insert(floor.id).second);
    EXPECT_GT(floor.requiredStar, lastStars);
    lastStars = floor.requiredStar;
    EXPECT_TRUE(isWorded(floor.title)) << floor.title;
    ASSERT_TRUE(previews.contains(floor.themeReward)) << floor.themeReward;
    EXPECT_EQ(floor.previewTheme, previews[floor.themeReward]);
    rewards.push_back(floor.themeReward);
    EXPECT_GE(floor.decorationSlots.size(), 4u);
    EXPECT_EQ(floor.characterSlots.size(), 2u);

    for (const DecorationSlotData& slot : floor.decorationSlots) {
      EXPECT_TRUE(slot.id.starts_with(floor.id + "_")) << slot.id;
      EXPECT_TRUE(slotIds.insert(slot.id).second) << slot.id;
      EXPECT_EQ(slot.decorations.size(), 3u) << slot.id;
      for (const meta::DecorationData& decoration : slot.decorations) {
        EXPECT_TRUE(ownedIds.insert(decoration.id).second) << decoration.id;
        EXPECT_FALSE(decoration.decorationAsset.empty()) << decoration.id;
        EXPECT_TRUE(isWorded(decoration.localizedKey)) << decoration.id;
        EXPECT_EQ(decoration.itemType, core::ListItemType::Decoration);
      }
    }
    for (const meta::CharacterSlotData& place : floor.characterSlots) {
      EXPECT_TRUE(place.id.starts_with(floor.id + "_")) << place.id;
      EXPECT_TRUE(ownedIds.insert(place.id).second) << place.id;
      EXPECT_TRUE(isWorded(place.localizedKey)) << place.id;
      // Where the cat sits, read from the data rather than left at the floor line's middle.
      EXPECT_FALSE(place.seatSprite.empty()) << place.id;
      EXPECT_NE(place.position, Vec2(0)) << place.id;
      EXPECT_NE(place.iconPosition, place.position) << place.id;
    }
    EXPECT_FALSE(floor.rewardIcon.empty());
    EXPECT_NE(floor.rewardPosition, Vec2(0));
  }
  EXPECT_FALSE(tower.wipFloorSprite.empty());
  EXPECT_FALSE(tower.platformSprite.empty());
  EXPECT_FALSE(tower.pictures.hammer.empty());
  EXPECT_FALSE(tower.pictures.starFill.empty());
  // A dependency names an earlier slot of its own floor, so that it can always be met.
  for (const FloorData& floor : tower.floors) {
    std::set<std::string> earlier;
    for (const DecorationSlotData& slot : floor.decorationSlots) {
      if (!slot.decorationSlotIDRequire.empty()) {
        EXPECT_TRUE(earlier.contains(slot.decorationSlotIDRequire)) << slot.id;
      }
      earlier.insert(slot.id);
    }
  }
  EXPECT_THAT(rewards, ElementsAre("Wedding", "Autumn", "Spring", "Winter", "Wednesday", "Bedroom",
                                   "Livingroom"));
  EXPECT_TRUE(std::ranges::any_of(tower.floors[0].decorationSlots, [](const auto& slot) {
    return !slot.decorationSlotIDRequire.empty();
  }));

  // The introduction needs the first floor, its first decoration, cat place and cat.
  const FloorData& first = tower.floors.front();
  EXPECT_EQ(first.id, "F01");
  EXPECT_GE(first.requiredStar, 1u);
  EXPECT_LE(first.requiredStar, 6u);
  EXPECT_EQ(first.decorationSlots[0].decorations[0].unlockType, ItemUnlockType::Free);
  EXPECT_TRUE(first.decorationSlots[0].decorationSlotIDRequire.empty());
  EXPECT_EQ(first.characterSlots[0].unlockType, ItemUnlockType::Free);
  EXPECT_LE(tower.floors.back().requiredStar, kAllStars - 3);
}

}  // namespace
}  // namespace purrlo::test
