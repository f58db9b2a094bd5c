/*
 * Routes a slot's taps and its floor lookup through the current BuildingHost; without a host the
 * tap only makes its sound and the lookup gives null.
 */
#include "screens/tower/building_slot.h"

#include "core/sound/sound_manager.h"
#include "screens/tower/building_host.h"

namespace purrlo::screens {

void BuildingSlot::OnClick() {
  core::SoundManager::PlayClickSfx();
  if (BuildingHost* host = BuildingHost::Instance()) host->OnSlotClick(*this);
}

meta::FloorData* BuildingSlot::GetFloorData() const {
  const BuildingHost* host = BuildingHost::Instance();
  meta::TowerData* tower = host != nullptr ? host->GetTowerData() : nullptr;
  return tower != nullptr ? tower->FindFloor(floorId) : nullptr;
}

}  // namespace purrlo::screens
