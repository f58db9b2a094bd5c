#pragma once

#include <string>
#include <vector>

#include "core/controls/button_extended.h"
#include "core/states/game_state.h"
#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens::kit {

// Design pixels. The corner buttons stand this far from the screen's edges, as on the home canvas.
constexpr float kMenuEdge = 36;
// The cards of a screen keep this far from its sides, a little inside the corner buttons.
constexpr float kMenuSide = 40;
// Between the title bar and a screen's first card, and between its cards.
constexpr float kMenuGap = 24;
// From the top of the part of the screen that no notch hides to the foot of the title bar.
constexpr float kMenuTitleBarHeight = 170;
// The widest that a screen's cards grow: the design screen but for the sides. On a wider screen
// the wall shows beside them.
constexpr float kMenuColumnWidth = 1080 - 2 * kMenuSide;

struct MenuFrameLook {
  std::string titleKey;
  // The states in which the screen is open, where the banner may have come or gone unseen.
  std::vector<core::GameState> bannerStates;
  // False for a screen through which the room behind it shows, as the shop's top shows the cats.
  bool wall = true;
  // The shop and the theme screen close with a sound of their own. The button's node is named
  // "Back" whatever its id.
  core::ButtonID backId = core::ButtonID::Back;
};

struct MenuFrameParts {
  // Named as the screen; it takes every touch, so that nothing behind it hears one.
  Node& root;
  core::ButtonExtended& back;
  services::LocalizedText& title;
  Node& titleBar;
  // A place in the title bar's right corner, as large as the back button, for a counter or a
  // button of the screen's own.
  Node& corner;
  // Below the title bar, to the screen's foot.
  Node& body;
  // The whole screen's fade, which switches the root off once the screen has gone, unless the
  // screen does that itself and tells it not to.
  core::AnimatedUI& fade;
  // What comes and goes with the screen: the bar slides down, the body grows into place, and last
  // the whole screen fades.
  std::vector<core::AnimatedUI*> animations;
};

// What every full screen that the home menu opens stands in: a lavender wall with paw prints over
// the whole screen, and below the notch and the banner a title bar with the back button on the
// left, the title between the corners, and the body below.
//
// To make a screen: give it a canvas of its own (AddMenuScreenCanvas), call AddMenuFrame on it,
// build the screen under `body` (its cards in AddMenuColumn, or kMenuSide from the sides of a
// list that spans the screen) and anything for the right corner under `corner`, put the screen's
// component on `root`, hand it `animations` (with its own elements before them) to play as it
// shows and hides, and SetDisappear each of them once built, so that the first showing comes in
// as every other.
MenuFrameParts AddMenuFrame(Node& canvas, std::string name, MenuFrameLook look);

// The lavender wall with paw prints over the whole of `parent`. A screen without one of its own
// can stand it on a canvas behind the world, so that something of the world shows between the
// screen's parts.
Node& AddMenuWall(Node& parent);

// A child of `body` at the column's width, centred, from `top` below the body's top to `bottom`
// above its foot.
Node& AddMenuColumn(Node& body, std::string name, float top = 0, float bottom = 0);

}  // namespace purrlo::screens::kit
