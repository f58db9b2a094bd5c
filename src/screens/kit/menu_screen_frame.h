#pragma once

#include <string>

#include "core/controls/button_extended.h"
#include "engine/scene/node.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens::kit {

// Design pixels.
constexpr float kTitleBarHeight = 170;
// Between the screen's edges and the corner buttons.
constexpr float kScreenEdge = 36;

// The parts of a screen that the home menu opens.
struct MenuScreenFrame {
  // The part of the screen below any notch, which gives up its top to the banner while one shows.
  Node& frame;
  Node& titleBar;
  core::ButtonExtended& back;
  services::LocalizedText& title;
  // The frame below the title bar, for the screen's own.
  Node& body;
};

// A lavender room with paw prints over the whole canvas, which keeps the touches from the screens
// behind it, and on it a title bar with the back button in its left corner and the title between
// the corners, white with an ink outline.
MenuScreenFrame AddMenuScreenFrame(Node& canvas, const std::string& titleKey);

}  // namespace purrlo::screens::kit
