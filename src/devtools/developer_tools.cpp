#include "devtools/developer_tools.h"

#include "devtools/tools_screen_layout.h"

namespace purrlo::devtools {

std::vector<screens::DeveloperTool> BuildDeveloperTools(Node& root) {
  const Ref<DeveloperScreen> tools = BuildToolsScreen(root);
  return {
      {.name = "DeveloperTools",
       .text = "Tools",
       .icon = "settings/spanner",
       .tone = screens::kit::Tone::Navigation,
       .open =
           [tools] {
             if (tools) tools->Show();
           }},
  };
}

}  // namespace purrlo::devtools
