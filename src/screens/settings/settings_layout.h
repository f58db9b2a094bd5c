#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "screens/kit/look.h"
#include "screens/settings/settings_screen.h"

namespace purrlo::screens {

// A developer's tool that the settings screen offers in admin mode, beside its own: a button with
// an English word, as developers alone read it.
struct DeveloperTool {
  // The button's node, for scripts and tests.
  std::string name;
  std::string text;
  std::string icon;
  kit::Tone tone = kit::Tone::Navigation;
  std::function<void()> open;
};

// The settings screen on a canvas of its own over the home canvas, under the scene's root. It is
// made shown, so that its rows are made with the scene; the scene's start hides it.
SettingsScreen& BuildSettingsScreen(Node& root, const std::vector<DeveloperTool>& tools);

}  // namespace purrlo::screens
