/*
 * Builds the nodes that join a cat to its shelf, and the line along the shelves' lower edge. The
 * contact point is the cat's child and moves with it, while the shelf belongs to the world and has
 * to be moved by CatScreenPercentage.
 */
#include "gameplay/placement/cat_placement.h"

#include "engine/draw/sprite_view.h"

namespace purrlo::gameplay {
namespace {

// A shelf hangs from the middle of its top edge, and its outline goes behind it.
Node& BuildShelf(Node& world, Vec2 place, bool isLeft, Sorting sorting) {
  Node& shelf = world.AddChild(isLeft ? "LeftShelf" : "RightShelf");
  shelf.SetWorldPosition(place);
  Node& outline = shelf.AddChild("Outline");
  // One order lower in the same layer, so only the rim shows around the shelf.
  outline.Add<SpriteView>("props/shelf_outline", Sorting{sorting.layer, sorting.order - 1});
  shelf.Add<SpriteView>("props/shelf", sorting);
  shelf.Add<Shelf>(outline);
  return shelf;
}

}  // namespace

CatPlacement BuildCatPlacement(Node& cat, Node& world, bool isLeft, Sorting shelfSorting) {
  Node& contact = cat.AddChild("TableContact");
  // Design pixels become world units, and the minus puts the point below the feet.
  contact.SetPosition({0, -kFeetIntoShelf / kPixelsPerUnit});
  Node& shelf = BuildShelf(world, cat.WorldPosition() + contact.Position(), isLeft, shelfSorting);
  auto& placement = cat.Add<CatScreenPercentage>(CatScreenPercentage::Parts{
      .tableContactWorldPos = contact,
      .shelf = shelf,
      .isLeft = isLeft,
  });
  return {placement, *shelf.Get<Shelf>()};
}

ShelfUnderPosition& BuildShelfLine(Node& world) {
  Node& line = world.AddChild("ShelfLine");
  line.SetTag(ShelfUnderPosition::kTag);
  Node& contact = line.AddChild("ShelfContact");
  // The feet sink 4 pixels into a shelf 58 thick, so its lower edge is 62 below them.
  contact.SetPosition({0, -(kFeetIntoShelf + kShelfThickness) / kPixelsPerUnit});
  return line.Add<ShelfUnderPosition>(contact);
}

}  // namespace purrlo::gameplay
