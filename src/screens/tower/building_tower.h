#pragma once

#include <string>
#include <vector>

#include "core/scene_instance.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/ui/scroll_view.h"
#include "screens/tower/building_floor.h"

namespace purrlo::screens {

// The tower of the building scene: a floor for each record of the tower's data, stacked from the
// ground up under the unfinished roof, in a scroll view as tall as all of it.
class BuildingTower : public core::SceneInstance<BuildingTower> {
 public:
  using FloorTemplate = std::function<BuildingFloor&(Node& holder)>;

  // Design pixels: a floor, the roof above the highest and the ground below the lowest.
  static constexpr float kFloorHeight = 900;
  static constexpr float kRoofHeight = 700;
  static constexpr float kGroundHeight = 720;

  // The floors are built, and the scroll view knows their height.
  static inline Event<> OnFloorGenerated;
  static inline Event<BuildingFloor&> OnFloorUnlocked;
  // Nothing raises it.
  static inline Event<BuildingFloor&> OnFocusFloor;

  struct Parts {
    meta::TowerData& towerDataAsset;
    // The floors' parent; it stacks its children from the top down.
    Node& floorsHolder;
    FloorTemplate floorTemplate;
    BuildingFloor::DecorationTemplate decorationTemplate;
    BuildingFloor::CharacterTemplate characterTemplate;
    BuildingFloor::IconTemplate buildIconTemplate;
    Node& wipFloor;
    Node& platform;
    // The content of the scroll view, whose height follows the tower's.
    Node& scrollContentRect;
    ScrollView& scrollRect;
  };

  explicit BuildingTower(Parts parts) : parts_(std::move(parts)) {}

  meta::TowerData& Data() const { return parts_.towerDataAsset; }

  void GenerateFloors();
  const std::vector<Ref<BuildingFloor>>& GetFloors() const { return floors; }
  bool IsFloorCreated(const std::string& floorId) const;
  BuildingFloor* GetFirstFloorView() const;
  BuildingFloor* GetFloorViewById(const std::string& id) const;
  BuildingFloor* GetNextFloorView(const std::string& currentFloorId) const;
  meta::FloorData* GetPreviousFloorData(const std::string& currentFloorId) const;
  bool IsPreviousFloorFinished(const BuildingFloor& floor) const;
  meta::FloorData* GetDownstairsFloorData(const std::string&) const { return nullptr; }
  meta::FloorData* GetFloorDataByDecorationSlot(const DecorationSlot& slot) const;
  meta::FloorData* GetFloorDataByCharacterSlot(const CharacterSlot& slot) const;
  void ShowHighlight(const DecorationSlot& slot) const;
  void HideAllHighLight() const;
  void UnlockFloor(BuildingFloor& floor);

  // The tower's own height, from the top of the roof to the foot of the ground.
  float Height() const;

 private:
  void OnCreate() override;
  void OnStart() override;

  // The floors' places from the top down, in child order.
  void StackChildren();
  static Routine UpdateContentSize(Ref<BuildingTower> tower);

  Parts parts_;
  std::vector<Ref<BuildingFloor>> floors;
};

}  // namespace purrlo::screens
