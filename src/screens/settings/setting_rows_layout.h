#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace purrlo::screens {

class SettingGroup;
class ToggleSetting;

// The rows that every player sees, on cards of their own: each control is named after its
// setting, so that a finger can be sent to it.
struct PlayerRows {
  Toggle& soundToggle;
  Slider& sensitivitySlider;
};
PlayerRows BuildPlayerRows(Node& content);

// The developers' rows, in groups under headers named after the group.
struct DeveloperRows {
  ToggleSetting& adminModeRow;
  std::vector<SettingGroup*> groups;
};
DeveloperRows BuildDeveloperRows(Node& content);

}  // namespace purrlo::screens
