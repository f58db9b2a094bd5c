#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/queues/queue_action.h"
#include "core/records/shop_item_data.h"
#include "core/single_instance.h"
#include "meta/shop/character_data.h"
#include "meta/tower/tower_data.h"

namespace purrlo::meta {

// The one store of the player's progress in the tower: what sits in each slot, where each cat
// lives, which floors are finished, and the stars of the last visit. It turns new stars into the
// floors' notifications, counts the home screen's building badge, and finishes the steps of the
// building tutorial. Stars are never spent: a floor opens when the total reaches its requirement.
class BuildingManager : public core::SingleInstance<BuildingManager> {
 public:
  static constexpr std::string_view kDecorationSlotKey = "decorationSlot.";
  static constexpr std::string_view kCharacterSlotKey = "characterSlot.";
  static constexpr std::string_view kCatFloorKey = "characterSlot.floorNumber.";
  static constexpr std::string_view kFinishFloorKey = "building.floor.finish.";
  static constexpr std::string_view kLastStarKey = "building.currency.Star";
  static constexpr std::string_view kDependencyKey = "Dependency.Floor.Decoration.";
  // The building screen shows each tutorial step's overlay this long after the step starts.
  static constexpr float KEY_DELAY_INIT_TUTORIAL = 0.5f;
  static constexpr float KEY_DELAY_INIT_TUTORIAL_DECORATION_SLOT = 0.5f;
  static constexpr float KEY_DELAY_INIT_TUTORIAL_CHARACTER_SLOT = 0.5f;

  explicit BuildingManager(TowerData& tower) : towerDataAsset(tower) {}

  // Every write below is saved at once. An absent key reads as empty text or 0.
  static void SetDecoration(std::string_view slotId, std::string_view decorationId);
  static std::string GetDecorationInSlot(std::string_view slotId);
  static void SetCharacter(std::string_view slotId, std::string_view characterId);
  static void UnSetCharacter(std::string_view slotId);
  static std::string GetCharacterInSlot(std::string_view slotId);
  static void SetCatFloor(std::string_view catId, int floorNumber);
  static void UnSetCatFloor(std::string_view catId);
  static int GetCatFloor(std::string_view catId);
  // The cat's own floor number, kept for it too.
  static void SetFloorNumberData(CharacterData& cat, int floorNumber);

  // The floor's completion has been recorded, which the building screen does once.
  static void SetFinishFloor(std::string_view floorId);
  static int IsFinishFloorByID(std::string_view floorId);
  // Every decoration slot holds one of its own choices and every cat place a cat.
  static bool IsFinishFloor(const FloorData& floor);

  // -1 stores the current star total.
  static void SetLastStar(int star);
  static int GetLastStar();

  // Clears the floor's building notification, which is what marks it opened.
  static void OpenRoom(std::string_view floorId);
  static bool CheckFloorUnlocked(unsigned starRequired);
  // True once the floor has been opened, whatever the name says.
  static bool CheckFloorUnlockedAndNotOpened(std::string_view floorId);
  static bool FloorJustUnlocked(unsigned floorRequiredStar, int oldTotalStar, int newTotalStar);
  // The slot id's text before its first "_", or the whole id.
  static std::string GetFloorID(std::string_view buildingSlotId);
  // The floor on which a cat lives, or that offers a decoration; null for anything else.
  static FloorData* GetFloorData(const core::ShopItemData* item);
  static bool CheckRequiredCharacter(const FloorData& floor, std::string_view characterId);

  static void SetCurrentFloorDependencyIndex(std::string_view floorId, int index);
  static int GetCurrentFloorDependencyIndex(std::string_view floorId);
  static int GetNextUnlockDecorationByDependencyIndex(const FloorData* floor);

  FloorData* GetFirstFloorData();
  // Announces each floor whose requirement the new total meets and the old did not.
  void CheckNextFloorUnlock(int oldTotalStar, int newTotalStar);
  // 1 while a floor above the first is reachable and unopened; the first never counts.
  int CountNotificationBuilding();
  int CheckUnlockedButNotOpenedBuildings();

  void FinishIntroduceDecoration();
  void FinishIntroduceSelectedDecoration();
  void FinishIntroduceCharacterSlots();
  void FinishIntroduceSelectedCharacter();
  void FinishIntroduceBuildingReward();
  // The building screen's steps go with its scene: a step left waiting would hold up the next
  // visit's introduction.
  void ForgetIntroductionSteps();

  TowerData& towerDataAsset;
  // The steps of the building tutorial, made by the building screen; null until then.
  std::shared_ptr<core::QueueAction> introduceDecorationSlot;
  std::shared_ptr<core::QueueAction> introduceCharacterSlot;
  std::shared_ptr<core::QueueAction> introduceBuildingReward;
  std::shared_ptr<core::QueueAction> introduceSelectCharacter;
  std::shared_ptr<core::QueueAction> introduceSelectDecoration;

 private:
  void OnCreate() override { Register(); }
  void OnActivate() override;
};

// The store over the packaged tower.
BuildingManager& BuildBuildingManager(Node& parent);

}  // namespace purrlo::meta
