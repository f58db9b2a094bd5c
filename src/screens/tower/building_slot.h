#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "meta/tower/tower_data.h"

namespace purrlo::screens {

class BuildingFloor;

// A place on a floor that the player fills: a decoration slot or a cat place. It knows its floor,
// and hands its taps to the building screen.
class BuildingSlot : public Component {
 public:
  // A decoration slot's first build has finished, or a cat has been placed.
  static inline Event<BuildingSlot&> OnBuildingSlotFirstUnlock;

  void OnClick();
  // The record of the slot's floor in the tower's data; null when there is none.
  meta::FloorData* GetFloorData() const;
  static void InvokeOnBuildingSlotFirstUnlock(BuildingSlot& slot) {
    OnBuildingSlotFirstUnlock.Raise(slot);
  }

  virtual const std::string& Id() const = 0;

  std::string floorId;
  Ref<BuildingFloor> floor;
};

}  // namespace purrlo::screens
