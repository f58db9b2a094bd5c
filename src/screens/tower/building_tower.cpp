/*
 * Spawns a view for each admitted floor record, stacks the views by hand, and two frames later
 * raises the event on which the screen starts its visit. The floors list keeps the order of the
 * records, lowest floor first, while the holder's children run from the top down. The lookups and
 * highlights walk that list and skip references that have gone empty.
 */
#include "screens/tower/building_tower.h"

#include "core/settings/setting_manager.h"
#include "meta/tower/building_manager.h"
#include "screens/tower/character_slot.h"
#include "screens/tower/decoration_slot.h"

namespace purrlo::screens {

void BuildingTower::OnCreate() {
  Register();
}

void BuildingTower::OnStart() {
  GenerateFloors();
}

void BuildingTower::GenerateFloors() {
  const bool isAdmin = core::SettingManager::GetBool(core::SettingName::AdminMode);
  for (meta::FloorData& record : parts_.towerDataAsset.floors) {
    // Records that already have a view are skipped, so a second call adds no duplicates. Disabled
    // floors appear only in admin mode.
    if (IsFloorCreated(record.id) || (!record.enabled && !isAdmin)) continue;
    BuildingFloor& floor = Spawn(parts_.floorTemplate, parts_.floorsHolder);
    // Each later floor stands above the ones before it.
    floor.GetNode().SendToBack();
    floor.Init(record, parts_.characterTemplate, parts_.decorationTemplate,
               parts_.buildIconTemplate);
    floor.onUnlocked = [this](BuildingFloor& unlocked) { UnlockFloor(unlocked); };
    floors.emplace_back(floor);
  }
  // Child order is stacking order, with the first child highest: after floors 1 and 2 the spawned
  // views run 2, 1. Both moves must come before StackChildren, which places the children in that
  // order.
  parts_.wipFloor.SendToBack();
  parts_.platform.BringToFront();
  StackChildren();
  StartRoutine(UpdateContentSize(*this));
}

void BuildingTower::StackChildren() {
  float top = 0;
  for (Node* child : parts_.floorsHolder.Children()) {
    const float height = child->Rect().Size().y;
    // Children of heights 300, 500 and 200 land at 0, -300 and -800, and the holder becomes 1000
    // high.
    child->Rect().Place(anchor::kTop, {0, -top}, child->Rect().Size());
    top += height;
  }
  parts_.floorsHolder.Rect().SetHeight(top);
}

float BuildingTower::Height() const {
  // The holder may be scaled, so a height of 1000 at a scale of 0.8 takes up 800 in the scroll
  // content.
  return parts_.floorsHolder.Rect().Size().y * parts_.floorsHolder.Scale().y;
}

Routine BuildingTower::UpdateContentSize(Ref<BuildingTower> tower) {
  co_await NextFrame();
  tower->parts_.scrollContentRect.Rect().SetHeight(tower->Height());
  // The event waits one more frame after the content height is set, so listeners such as the
  // screen's UpdateScrollSize measure the new height.
  co_await NextFrame();
  OnFloorGenerated.Raise();
}

bool BuildingTower::IsFloorCreated(const std::string& floorId) const {
  for (Node* child : parts_.floorsHolder.Children()) {
    // The component is asked for as well as the name, so another child that happens to share the
    // id does not count as a floor.
    if (child->Name() == floorId && child->Get<BuildingFloor>() != nullptr) return true;
  }
  return false;
}

BuildingFloor* BuildingTower::GetFirstFloorView() const {
  return floors.empty() ? nullptr : floors.front().Get();
}

BuildingFloor* BuildingTower::GetFloorViewById(const std::string& id) const {
  for (const Ref<BuildingFloor>& floor : floors) {
    if (floor && floor->Id() == id) return floor.Get();
  }
  return nullptr;
}

BuildingFloor* BuildingTower::GetNextFloorView(const std::string& currentFloorId) const {
  // Stopping one short gives null for the topmost floor instead of reading past the end. Adding to
  // i, not subtracting from the unsigned size, keeps an empty list from wrapping round.
  for (std::size_t i = 0; i + 1 < floors.size(); ++i) {
    if (floors[i] && floors[i]->Id() == currentFloorId) return floors[i + 1].Get();
  }
  return nullptr;
}

meta::FloorData* BuildingTower::GetPreviousFloorData(const std::string& currentFloorId) const {
  return parts_.towerDataAsset.FloorBefore(currentFloorId);
}

bool BuildingTower::IsPreviousFloorFinished(const BuildingFloor& floor) const {
  const meta::FloorData* previous = GetPreviousFloorData(floor.Id());
  // The lowest floor has no record before it and counts as having its condition met.
  return previous == nullptr || meta::BuildingManager::IsFinishFloorByID(previous->id) == 1;
}

meta::FloorData* BuildingTower::GetFloorDataByDecorationSlot(const DecorationSlot& slot) const {
  for (const Ref<BuildingFloor>& floor : floors) {
    if (!floor) continue;
    for (const Ref<DecorationSlot>& own : floor->DecorationSlots()) {
      // Slots are matched by id here, whereas ShowHighlight compares addresses. The pointer
      // returned refers to the floor's own record, not a copy.
      if (own && own->Id() == slot.Id()) return &floor->Data();
    }
  }
  return nullptr;
}

meta::FloorData* BuildingTower::GetFloorDataByCharacterSlot(const CharacterSlot& slot) const {
  for (const Ref<BuildingFloor>& floor : floors) {
    if (!floor) continue;
    for (const Ref<CharacterSlot>& own : floor->CharacterSlots()) {
      if (own && own->Id() == slot.Id()) return &floor->Data();
    }
  }
  return nullptr;
}

void BuildingTower::ShowHighlight(const DecorationSlot& slot) const {
  for (const Ref<BuildingFloor>& floor : floors) {
    if (!floor) continue;
    for (const Ref<DecorationSlot>& own : floor->DecorationSlots()) {
      if (!own) continue;
      // One pass lights the chosen slot and clears all the others, so no earlier highlight is left
      // on.
      if (own.Get() == &slot) {
        own->ShowHighLight();
      } else {
        own->HideHighLight();
      }
    }
  }
}

void BuildingTower::HideAllHighLight() const {
  for (const Ref<BuildingFloor>& floor : floors) {
    if (!floor) continue;
    for (const Ref<DecorationSlot>& own : floor->DecorationSlots()) {
      if (own) own->HideHighLight();
    }
  }
}

void BuildingTower::UnlockFloor(BuildingFloor& floor) {
  OnFloorUnlocked.Raise(floor);
}

}  // namespace purrlo::screens
