/*
 * Keeps the tower's progress: what stands in each slot, each cat's floor, the finished floors and
 * the last noted star total. These live in preferences, mostly under a prefix plus an id, and the
 * floor records supply the slots and choices to check them against. A change of the star total
 * runs through CheckNextFloorUnlock, which adds a notification for each floor whose threshold was
 * crossed, and OpenRoom clears it. The tutorial methods finish steps that this component holds as
 * shared pointers.
 */
#include "meta/tower/building_manager.h"

#include <fmt/core.h>

#include "core/badges/notification_count.h"
#include "core/game_system.h"
#include "core/popups/popup_manager.h"
#include "core/queues/queue_manager.h"
#include "core/tutorial/tutorial_steps.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "meta/tower/tower_links.h"

namespace purrlo::meta {
namespace {

using core::GameSystem;
using core::LogLevel;
using core::NotificationCount;
using core::NotificationType;

std::string Key(std::string_view prefix, std::string_view id) {
  return std::string(prefix) + std::string(id);
}

void SaveString(const std::string& key, std::string_view value) {
  Preferences::SetString(key, value);
  Preferences::Save();
}

void SaveInt(const std::string& key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

void DeleteAndSave(const std::string& key) {
  Preferences::Delete(key);
  Preferences::Save();
}

// The tutorial's lines are written whatever the log's threshold.
void LogStep(std::string_view name) {
  engine::Log::Error("{}", name);
}

// Finishes a tutorial step that exists and has started; it ends once and lets the queue move on.
bool Finish(const std::shared_ptr<core::QueueAction>& step) {
  // A step that has not started is left alone, and the false result tells callers that check it to
  // keep their pointers and skip what follows.
  if (step == nullptr || !step->IsStarted()) return false;
  step->OnFinish();
  return true;
}

int TotalStars() {
  return TowerLinks::Current().TotalStars();
}

}  // namespace

void BuildingManager::SetDecoration(std::string_view slotId, std::string_view decorationId) {
  SaveString(Key(kDecorationSlotKey, slotId), decorationId);
}

std::string BuildingManager::GetDecorationInSlot(std::string_view slotId) {
  return Preferences::GetString(Key(kDecorationSlotKey, slotId));
}

void BuildingManager::SetCharacter(std::string_view slotId, std::string_view characterId) {
  SaveString(Key(kCharacterSlotKey, slotId), characterId);
}

void BuildingManager::UnSetCharacter(std::string_view slotId) {
  DeleteAndSave(Key(kCharacterSlotKey, slotId));
}

std::string BuildingManager::GetCharacterInSlot(std::string_view slotId) {
  return Preferences::GetString(Key(kCharacterSlotKey, slotId));
}

// Changes the record in memory and the stored number together; SetCatFloor alone leaves a loaded
// record as it was.
void BuildingManager::SetFloorNumberData(CharacterData& cat, int floorNumber) {
  cat.floorNumber = floorNumber;
  SetCatFloor(cat.id, floorNumber);
}

void BuildingManager::SetCatFloor(std::string_view catId, int floorNumber) {
  SaveInt(Key(kCatFloorKey, catId), floorNumber);
}

void BuildingManager::UnSetCatFloor(std::string_view catId) {
  DeleteAndSave(Key(kCatFloorKey, catId));
}

int BuildingManager::GetCatFloor(std::string_view catId) {
  return Preferences::GetInt(Key(kCatFloorKey, catId));
}

void BuildingManager::SetFinishFloor(std::string_view floorId) {
  SaveInt(Key(kFinishFloorKey, floorId), 1);
}

int BuildingManager::IsFinishFloorByID(std::string_view floorId) {
  return Preferences::GetInt(Key(kFinishFloorKey, floorId));
}

// Works out completion from what is placed now, without reading the flag that SetFinishFloor
// stores. A floor with no slots counts as finished, since both counts are 0.
bool BuildingManager::IsFinishFloor(const FloorData& floor) {
  std::size_t cats = 0;
  for (const CharacterSlotData& place : floor.characterSlots) {
    if (!GetCharacterInSlot(place.id).empty()) ++cats;
  }
  std::size_t decorations = 0;
  for (const DecorationSlotData& slot : floor.decorationSlots) {
    const std::string placed = GetDecorationInSlot(slot.id);
    for (const DecorationData& choice : slot.decorations) {
      // A stored id counts only if this slot offers it. With 3 slots and 2 matching ids the floor
      // is unfinished.
      if (choice.id == placed) ++decorations;
    }
  }
  return decorations == floor.decorationSlots.size() && cats == floor.characterSlots.size();
}

void BuildingManager::SetLastStar(int star) {
  // -1 stands for the current total, so it cannot be stored as a star count itself.
  SaveInt(std::string(kLastStarKey), star == -1 ? TotalStars() : star);
}

int BuildingManager::GetLastStar() {
  return Preferences::GetInt(kLastStarKey);
}

void BuildingManager::OpenRoom(std::string_view floorId) {
  NotificationCount::ClearNotification(NotificationType::Building, floorId);
}

bool BuildingManager::CheckFloorUnlocked(unsigned starRequired) {
  // Comparing int with unsigned directly would turn a total of -1 into a huge number that passes;
  // widening to long long keeps the sign.
  return static_cast<long long>(TotalStars()) >= starRequired;
}

bool BuildingManager::CheckFloorUnlockedAndNotOpened(std::string_view floorId) {
  // True once the floor's notification has been cleared, as OpenRoom does;
  // CountNotificationBuilding negates it to find floors still waiting.
  return NotificationCount::IsNotificationCleared(NotificationType::Building, floorId);
}

bool BuildingManager::FloorJustUnlocked(unsigned floorRequiredStar, int oldTotalStar,
                                        int newTotalStar) {
  const auto required = static_cast<long long>(floorRequiredStar);
  // True only for the update that crosses the threshold. With 10 required, 8 to 12 gives true,
  // while 10 to 12 gives false because 10 was already enough.
  return newTotalStar >= required && oldTotalStar < required;
}

std::string BuildingManager::GetFloorID(std::string_view buildingSlotId) {
  // Takes the text before the first underscore, so "f2_cat1" gives "f2" and a floor id must not
  // contain one itself. Without an underscore the whole id comes back.
  return std::string(buildingSlotId.substr(0, buildingSlotId.find('_')));
}

// A cat is found by the place it holds now, so an unplaced one gives null; a decoration is found
// by the choices its slots offer, placed or not. Other item types give null.
FloorData* BuildingManager::GetFloorData(const core::ShopItemData* item) {
  BuildingManager* store = Instance();
  if (item == nullptr || store == nullptr) return nullptr;
  for (FloorData& floor : store->towerDataAsset.floors) {
    if (item->itemType == core::ListItemType::Character) {
      if (CheckRequiredCharacter(floor, item->id)) return &floor;
    } else if (item->itemType == core::ListItemType::Decoration) {
      for (const DecorationSlotData& slot : floor.decorationSlots) {
        for (const DecorationData& choice : slot.decorations) {
          if (choice.id == item->id) return &floor;
        }
      }
    }
  }
  return nullptr;
}

bool BuildingManager::CheckRequiredCharacter(const FloorData& floor, std::string_view characterId) {
  for (const CharacterSlotData& place : floor.characterSlots) {
    if (GetCharacterInSlot(place.id) == characterId) return true;
  }
  return false;
}

void BuildingManager::SetCurrentFloorDependencyIndex(std::string_view floorId, int index) {
  SaveInt(Key(kDependencyKey, floorId), index);
}

int BuildingManager::GetCurrentFloorDependencyIndex(std::string_view floorId) {
  return Preferences::GetInt(Key(kDependencyKey, floorId));
}

int BuildingManager::GetNextUnlockDecorationByDependencyIndex(const FloorData* floor) {
  // One past the stored index, so a stored 2 gives 3; a null floor gives 0 without a read.
  return floor == nullptr ? 0 : GetCurrentFloorDependencyIndex(floor->id) + 1;
}

FloorData* BuildingManager::GetFirstFloorData() {
  return towerDataAsset.floors.empty() ? nullptr : &towerDataAsset.floors.front();
}

void BuildingManager::CheckNextFloorUnlock(int oldTotalStar, int newTotalStar) {
  // Disabled floors too: the notification waits for the day they are built.
  for (const FloorData& floor : towerDataAsset.floors) {
    // One update can cross several thresholds: going from 5 to 20 stars notifies for floors that
    // need 10 and 15 alike.
    if (!FloorJustUnlocked(floor.requiredStar, oldTotalStar, newTotalStar)) continue;
    GameSystem::Log("User just unlocked a new room. Insert execution here.", LogLevel::Error);
    NotificationCount::AddNotification(NotificationType::Building, floor.id);
  }
}

int BuildingManager::CountNotificationBuilding() {
  const std::vector<FloorData>& floors = towerDataAsset.floors;
  // Starts at 1, so the first floor is never considered. The result is 0 or 1 rather than a total,
  // because the search ends at the first floor that qualifies.
  for (std::size_t index = 1; index < floors.size(); ++index) {
    const FloorData& floor = floors[index];
    if (!CheckFloorUnlockedAndNotOpened(floor.id) && CheckFloorUnlocked(floor.requiredStar)) {
      return 1;
    }
  }
  GameSystem::Log("Unlocked but NOT OPENED room = 0", LogLevel::Error);
  return 0;
}

int BuildingManager::CheckUnlockedButNotOpenedBuildings() {
  int count = 0;
  for (const FloorData& floor : towerDataAsset.floors) {
    if (NotificationCount::CheckAddNotification(NotificationType::Building, floor.id)) ++count;
  }
  GameSystem::Log(fmt::format("Unlocked but NOT OPENED room = {}", count), LogLevel::Error);
  return count;
}

void BuildingManager::FinishIntroduceDecoration() {
  LogStep("FinishIntroduceDecoration");
  core::TutorialSteps::SetPassTutorial(core::TutorialID::DecorationSlot);
  Finish(introduceDecorationSlot);
}

void BuildingManager::FinishIntroduceSelectedDecoration() {
  LogStep("FinishIntroduceSelectedDecoration");
  FinishIntroduceDecoration();
  core::TutorialSteps::SetPassTutorial(core::TutorialID::SelectDecoration);
  // Both tutorials are marked as passed even if the selection step never started; only dropping
  // the pointers waits for a successful finish.
  if (!Finish(introduceSelectDecoration)) return;
  introduceSelectDecoration = nullptr;
  introduceDecorationSlot = nullptr;
}

void BuildingManager::FinishIntroduceCharacterSlots() {
  LogStep("FinishIntroduceCharacterSlots");
  core::TutorialSteps::SetPassTutorial(core::TutorialID::CharacterSlot);
  Finish(introduceCharacterSlot);
}

void BuildingManager::FinishIntroduceSelectedCharacter() {
  LogStep("FinishIntroduceSelectedCharacter");
  FinishIntroduceCharacterSlots();
  // After a success the pointers are null, so a repeated call stops here and does not show the
  // ending again.
  if (!Finish(introduceSelectCharacter)) return;
  introduceSelectCharacter = nullptr;
  introduceCharacterSlot = nullptr;
  TowerLinks::Current().HideCharacterPanel();
  core::PopupManager::ShowTutorialEnding();
}

void BuildingManager::FinishIntroduceBuildingReward() {
  LogStep("FinishIntroduceBuildingReward");
  core::TutorialSteps::SetPassTutorial(core::TutorialID::BuildingReward);
  Finish(introduceBuildingReward);
}

void BuildingManager::ForgetIntroductionSteps() {
  // The queue is emptied before the pointers are dropped. The steps are not finished through
  // OnFinish here, nor are their tutorials marked as passed.
  core::QueueManager::ClearBuildingQueue();
  introduceDecorationSlot = nullptr;
  introduceCharacterSlot = nullptr;
  introduceBuildingReward = nullptr;
  introduceSelectCharacter = nullptr;
  introduceSelectDecoration = nullptr;
}

void BuildingManager::OnActivate() {
  // The handler captures this, so the subscription must not outlive the component.
  Follow(TowerLinks::OnTotalStarUpdated,
         [this](int oldTotal, int newTotal) { CheckNextFloorUnlock(oldTotal, newTotal); });
}

BuildingManager& BuildBuildingManager(Node& parent) {
  return parent.AddChild("BuildingManager").Add<BuildingManager>(TowerData::Packaged());
}

}  // namespace purrlo::meta
