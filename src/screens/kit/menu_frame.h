#pragma once

#include <string>
#include <vector>

#include "core/controls/button_extended.h"
#include "core/states/game_state.h"
#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens::kit {

// From the top of the part of the screen that no notch hides to the foot of the title bar.
constexpr float kMenuTitleBarHeight = 190;

// What every full screen of the menu stands in: a lilac wall with paw prints over the whole screen,
// a title bar with the back button at the top, below the notch and the banner, and the body below
// it. The root takes every touch, so that nothing behind it hears one.
struct MenuFrameParts {
  Node& root;
  core::ButtonExtended& back;
  services::LocalizedText& title;
  // The top of the bar, where a screen may add a button of its own on the right.
  Node& titleBar;
  Node& body;
  // What comes and goes with the screen: the wall fades, the bar slides down, the body fades.
  std::vector<core::AnimatedUI*> animations;
};

// `bannerStates` are the states in which the screen is open, where the banner may have come or
// gone unseen.
MenuFrameParts AddMenuFrame(Node& canvas, std::string name, const std::string& titleKey,
                            std::vector<core::GameState> bannerStates);

}  // namespace purrlo::screens::kit
