#pragma once

#include <string>

#include "core/controls/button_extended.h"
#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// Design pixels: how tall a bottom panel of the building screen stands over the screen's foot.
// The building screen brings a floor into view above it.
constexpr float kBottomPanelHeight = 720;
// The body's margin from the paper's sides.
constexpr float kBottomSheetSide = 32;

struct BottomSheet {
  // The panel's node, across the foot of the screen; the panel's component goes here.
  Node& node;
  // The paper at the column's width, round at its upper corners only.
  Node& paper;
  // Below the title and the close button, inside the paper's margins.
  Node& body;
  services::LocalizedText& title;
  // Silent: the panel's own close plays the click.
  core::ButtonExtended& close;
  // It rises into place as the panel shows.
  core::AnimatedUI& element;
};

// A bottom panel's frame: the paper, its title, and its close button in the right corner.
// `height` counts from the screen's foot.
BottomSheet AddBottomSheet(Node& parent, std::string name, const std::string& titleKey,
                           float height = kBottomPanelHeight);

}  // namespace purrlo::screens
