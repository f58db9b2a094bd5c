/*
 * Builds the touch panels, the keyboard and the basket as nodes, wiring the parts to each other by
 * reference. The two panels are made first, then linked to each other, and then handed to the
 * keyboard, so that keyboard and touch share the same swipe controls.
 */
#include "gameplay/input/cat_controls.h"

#include "engine/draw/sprite_view.h"
#include "engine/scene/anchored_rect.h"

namespace purrlo::gameplay {
namespace {

// Design pixels: the rectangle around a cat's head in which a touch counts as on the cat.
constexpr Vec2 kCatInteractionSize{420, 420};
// Design pixels above a cat's feet: where its basket stands.
constexpr float kBasketHeight = 320;

CatSwipeControl& BuildPanel(Node& panels, SwipeType side, const CatTouchPanelsSetup& setup) {
  const bool isLeft = side == SwipeType::LEFT;
  Node& panel = panels.AddChild(isLeft ? "LeftTouchPanel" : "RightTouchPanel");
  // Anchors are fractions of the parent: the left panel spans x from 0 to 0.5 and the right from
  // 0.5 to 1, both at full height, so they meet in the middle at any size.
  panel.Rect().SetAnchors({{isLeft ? 0.f : 0.5f, 0}, {isLeft ? 0.5f : 1.f, 1}});
  Node& overCat = panel.AddChild("CatInteractionRect");
  overCat.Rect().Place(anchor::kCenter, {0, 0}, kCatInteractionSize);
  return panel.Add<CatSwipeControl>(CatSwipeControl::Parts{
      .swipeType = side,
      .canvasUtil = setup.canvasUtil,
      .catInteractionRect = overCat,
      .catMouth = isLeft ? setup.leftMouth : setup.rightMouth,
  });
}

}  // namespace

CatTouchPanels BuildCatTouchPanels(Node& canvas, const CatTouchPanelsSetup& setup) {
  Node& panels = canvas.AddChild("CatTouchPanels");
  CatSwipeControl& left = BuildPanel(panels, SwipeType::LEFT, setup);
  CatSwipeControl& right = BuildPanel(panels, SwipeType::RIGHT, setup);
  // Each panel needs the other, so neither link can be made until both exist.
  left.SetOtherSwipe(right);
  right.SetOtherSwipe(left);
  auto& keyboard =
      panels.Add<KeyboardThumbs>(KeyboardThumbs::Side{left, setup.leftCat},
                                 KeyboardThumbs::Side{right, setup.rightCat}, setup.canvasUtil);
  return {left, right, keyboard};
}

CatMovement& AddCatMovement(Node& cat, bool isLeft, Sorting bodySorting) {
  Node& basket = cat.AddChild("Basket");
  // The height is in design pixels, while the cat's node is laid out in world units.
  basket.SetPosition({0, kBasketHeight / kPixelsPerUnit});
  basket.Add<SpriteView>("props/basket", Sorting{bodySorting.layer, bodySorting.order + 1});
  return cat.Add<CatMovement>(isLeft, basket);
}

}  // namespace purrlo::gameplay
