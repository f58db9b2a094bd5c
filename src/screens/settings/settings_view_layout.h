#pragma once

#include <string>

#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"

namespace purrlo::screens {

// One of the views that the settings screen switches between: it fades in and out over the whole
// of its parent, and scrolls a column that a stack lays out, as tall as what it holds.
struct SettingsView {
  Node& node;
  core::AnimatedUI& element;
  ScrollView& scroll;
  Node& column;
  Stack& stack;
};

SettingsView AddSettingsView(Node& parent, std::string name, std::string scrollName,
                             const Stack::Options& column);

}  // namespace purrlo::screens
