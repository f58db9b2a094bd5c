#pragma once

#include <vector>

#include "core/ui/animated_ui.h"
#include "devtools/developer_screen.h"
#include "engine/base/ref.h"
#include "screens/settings/settings_screen.h"

namespace purrlo::devtools {

// The developer's panel of the gameplay tunables, over the settings screen that opens it. Its rows
// write each tunable as it is changed; its save button makes the scene anew, so that the play
// reads them all, and its way back leads home.
class GameplaySettingPanel : public DeveloperScreen {
 public:
  explicit GameplaySettingPanel(std::vector<core::AnimatedUI*> animations)
      : DeveloperScreen(std::move(animations)) {}

  // The settings rows are read afresh from the store, so that leaving the settings later does not
  // write back what they held before the tuning.
  void Show();
  void OnSaveClick();
  // Closes the panel, and the settings screen behind it, once the state machine goes home.
  void GoBack();
  bool OnBackPress() override;

  // Made after the panel, and handed to it by the scene.
  Ref<screens::SettingsScreen> settingScreen;
};

}  // namespace purrlo::devtools
