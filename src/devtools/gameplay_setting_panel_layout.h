#pragma once

#include "devtools/gameplay_setting_panel.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// The tuning panel: a card for each tunable, from the table of its rows, and the save button at
// its foot. It is made hidden.
//
// Its controls, by the names of their nodes: "Back", "Save"; each row's control by the row's name
// ("VarPanelInvincibleTimeSlider", "VarPanelToggleTestSync", "VarPanelMoveSpeed"), a slider's
// number by that name and "Value", and a prompt's field and its button by that name and "Field"
// or "OK".
GameplaySettingPanel& BuildGameplaySettingPanel(Node& root);

}  // namespace purrlo::devtools
