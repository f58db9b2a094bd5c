#pragma once

#include "engine/scene/node.h"
#include "meta/tower/tower_data.h"
#include "screens/tower/building_floor.h"
#include "screens/tower/building_icon.h"
#include "screens/tower/character_slot.h"
#include "screens/tower/decoration_slot.h"

namespace purrlo::screens {

// Design pixels: a floor's view reaches this far above its floor line and below it, where the
// sprites and the places of its slots count from (docs/tower.md).
constexpr float kFloorAboveLine = 680;
constexpr float kFloorBelowLine = 220;

// A floor, as the tower stacks it: the room, the holders of its slots, the veil with its lock and
// its bar of stars, the beam with the floor's name, and the rosette.
BuildingFloor& BuildBuildingFloor(Node& holder, meta::TowerData& tower);
DecorationSlot& BuildDecorationSlot(Node& holder);
BuildingIcon& BuildBuildingIcon(Node& holder, const meta::TowerPictures& pictures);
CharacterSlot& BuildCharacterSlot(Node& holder, const meta::TowerPictures& pictures);

}  // namespace purrlo::screens
