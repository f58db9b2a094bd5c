#pragma once

#include "core/ui/canvas_util.h"
#include "engine/draw/sorting.h"
#include "engine/scene/node.h"
#include "gameplay/input/cat_movement.h"
#include "gameplay/input/cat_swipe_control.h"
#include "gameplay/input/keyboard_thumbs.h"

// The templates of what steers the two cats.
namespace purrlo::gameplay {

struct CatTouchPanelsSetup {
  // That of the canvas the panels go on.
  core::CanvasUtil& canvasUtil;
  CatMovement& leftCat;
  CatMovement& rightCat;
  // Where each cat eats, in the world.
  Node& leftMouth;
  Node& rightMouth;
};

struct CatTouchPanels {
  CatSwipeControl& left;
  CatSwipeControl& right;
  KeyboardThumbs& keyboard;
};

// A panel over each half of `canvas`, and the keyboard's two thumbs. Whatever should take touches
// before the cats do goes on the canvas after them, or on a canvas above.
CatTouchPanels BuildCatTouchPanels(Node& canvas, const CatTouchPanelsSetup& setup);

// Steering for the cat whose feet are at `cat`, with the basket on its head, drawn just in front
// of the body at `bodySorting`.
CatMovement& AddCatMovement(Node& cat, bool isLeft, Sorting bodySorting = {});

}  // namespace purrlo::gameplay
