#pragma once

#include <vector>

#include "devtools/gameplay_setting_panel.h"
#include "engine/scene/node.h"
#include "screens/settings/settings_layout.h"

namespace purrlo::devtools {

struct DeveloperTools {
  // The buttons by which the settings screen opens the tools in admin mode.
  std::vector<screens::DeveloperTool> buttons;
  // It reloads the settings screen's rows as it opens, so it is handed the screen once made.
  GameplaySettingPanel& tuning;
};

// The developer's screens of the main scene, made hidden under `root`.
DeveloperTools BuildDeveloperTools(Node& root);

}  // namespace purrlo::devtools
