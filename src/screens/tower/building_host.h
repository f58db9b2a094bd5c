#pragma once

#include <string>

#include "core/scene_instance.h"
#include "meta/tower/tower_data.h"

namespace purrlo::screens {

class BuildingFloor;
class BuildingSlot;

// The building scene as its floors and slots see it. They are built below the screen and the
// tower, so they ask through this, and the building screen answers, for the tower too.
class BuildingHost : public core::SceneInstance<BuildingHost> {
 public:
  // The screen's part.
  virtual void OnSlotClick(BuildingSlot& slot) = 0;
  virtual void HideAllPanels() = 0;
  virtual void HideDecorationPanelWithoutCallback() = 0;
  virtual void SetInteractable(bool enabled) = 0;
  // True when the floor has just become complete, which is then recorded.
  virtual bool CheckOnFinishRoom(meta::FloorData* data) = 0;
  virtual void ShowRewardDialog(BuildingFloor& floor) = 0;

  // The tower's part.
  virtual meta::TowerData* GetTowerData() const = 0;
  virtual BuildingFloor* GetFloorViewById(const std::string& id) const = 0;
  virtual BuildingFloor* GetNextFloorView(const std::string& currentFloorId) const = 0;
  virtual void HideAllHighLight() const = 0;
};

}  // namespace purrlo::screens
