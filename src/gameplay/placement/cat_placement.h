#pragma once

#include "engine/draw/sorting.h"
#include "engine/scene/node.h"
#include "gameplay/placement/cat_screen_percentage.h"
#include "gameplay/placement/shelf.h"
#include "gameplay/placement/shelf_under_position.h"

// The templates that stand the cats and their shelves at the cats' share of the screen.
namespace purrlo::gameplay {

// Design pixels of a shelf: a cat's feet sink this far into it, and this is how thick it is.
constexpr float kFeetIntoShelf = 4;
constexpr float kShelfThickness = 58;

struct CatPlacement {
  CatScreenPercentage& cat;
  Shelf& shelf;
};

// Places the cat whose feet are at `cat` at the share, with its shelf under its feet in `world`,
// drawn at `shelfSorting`, which should be behind the cat. The shelf stays where the cat is now,
// moved outward on wide screens; the cat moves along it.
CatPlacement BuildCatPlacement(Node& cat, Node& world, bool isLeft, Sorting shelfSorting = {});

// The line along the lower edge of the shelves, which the room's table reaches up to.
ShelfUnderPosition& BuildShelfLine(Node& world);

}  // namespace purrlo::gameplay
