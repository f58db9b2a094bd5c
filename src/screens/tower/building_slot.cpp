#include "screens/tower/building_slot.h"

#include "core/sound/sound_manager.h"
#include "screens/tower/building_screen.h"
#include "screens/tower/building_tower.h"

namespace purrlo::screens {

void BuildingSlot::OnClick() {
  core::SoundManager::PlayClickSfx();
  if (BuildingScreen* screen = BuildingScreen::Instance()) screen->OnSlotClick(*this);
}

meta::FloorData* BuildingSlot::GetFloorData() const {
  meta::TowerData* tower = BuildingTower::GetTowerData();
  return tower != nullptr ? tower->FindFloor(floorId) : nullptr;
}

}  // namespace purrlo::screens
