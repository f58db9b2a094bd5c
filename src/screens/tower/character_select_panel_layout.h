#pragma once

#include "engine/scene/node.h"
#include "screens/tower/character_select_panel.h"

namespace purrlo::screens {

CharacterSelectPanel& BuildCharacterSelectPanel(Node& parent);

}  // namespace purrlo::screens
