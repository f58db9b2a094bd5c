#pragma once

#include "engine/scene/node.h"
#include "screens/tower/character_icon.h"
#include "screens/tower/character_select_panel.h"

namespace purrlo::screens {

// The cat panel: the cats in rows of four over the sheet, and the cover of a locked place.
CharacterSelectPanel& BuildCharacterSelectPanel(Node& parent);
// One cat's cell in the shop's look, with the badge of its floor.
CharacterIcon& BuildCharacterIcon(Node& row);

}  // namespace purrlo::screens
