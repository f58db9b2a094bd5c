/*
 * Builds the tools screen and the tuning panel under the same root and returns one button
 * description for each, whose handler shows its screen.
 */
#include "devtools/developer_tools.h"

#include "devtools/gameplay_setting_panel_layout.h"
#include "devtools/tools_screen_layout.h"

namespace purrlo::devtools {

DeveloperTools BuildDeveloperTools(Node& root) {
  const Ref<DeveloperScreen> tools = BuildToolsScreen(root);
  GameplaySettingPanel& tuning = BuildGameplaySettingPanel(root);
  // The handler holds a Ref and the result a plain reference to the same panel.
  const Ref<GameplaySettingPanel> panel = tuning;
  return {
      .buttons =
          {
              {.name = "DeveloperTools",
               .text = "Tools",
               .icon = "settings/spanner",
               .tone = screens::kit::Tone::Navigation,
               .open =
                   [tools] {
                     // The handler can outlive the screen, so the Ref is tested at each press.
                     if (tools) tools->Show();
                   }},
              {.name = "Tuning",
               .text = "Tuning",
               .icon = "settings/sliders",
               .tone = screens::kit::Tone::Navigation,
               .open =
                   [panel] {
                     if (panel) panel->Show();
                   }},
          },
      .tuning = tuning,
  };
}

}  // namespace purrlo::devtools
