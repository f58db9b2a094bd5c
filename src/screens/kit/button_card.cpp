/*
 * Sizes a card from the number of its buttons before any of them exist, then lays an optional
 * title and a two-column grid on it. The caller fills the grid, and has to add as many buttons as
 * it announced for the height to fit.
 */
#include "screens/kit/button_card.h"

#include "engine/ui/stack.h"
#include "screens/kit/placing.h"
#include "screens/kit/shapes.h"

namespace purrlo::screens::kit {
namespace {

// Design pixels.
constexpr float kCardPadding = 36;
constexpr float kCardButtonGap = 28;
constexpr float kCardTitleHeight = 88;

}  // namespace

ButtonCard AddButtonCard(Node& column, std::string name, int buttons, bool hasTitle) {
  // Rounded up, so that an odd last button gets a row: 5 buttons make 3 rows, with 2 gaps of 28
  // between them.
  const int rows = (buttons + 1) / 2;
  const float gridHeight = rows * kCardButtonSize.y + (rows - 1) * kCardButtonGap;
  const float titleHeight = hasTitle ? kCardTitleHeight : 0;
  Node& card = AddRow(column, std::move(name), gridHeight + titleHeight + 2 * kCardPadding);
  Outlined(card, "ui/panel", kPaper);
  Node* title = nullptr;
  if (hasTitle) {
    title = &card.AddChild("Title");
    // Both anchors lie on the top edge, so the negative bottom margin is what gives the title its
    // height: it runs from 18 to 106 below the edge, and the grid starts at 124.
    title->Rect()
        .SetAnchors({anchor::kTopLeft, anchor::kTopRight})
        .SetMargins({.left = kCardPadding,
                     .top = kCardPadding / 2,
                     .right = kCardPadding,
                     .bottom = -(kCardPadding / 2 + titleHeight)});
  }
  Node& grid = card.AddChild("Grid");
  grid.Rect().Fill({.top = kCardPadding + titleHeight, .bottom = kCardPadding});
  grid.Add<Grid>(
      Grid::Options{.columns = 2, .cellSize = kCardButtonSize, .spacing = Vec2(kCardButtonGap)});
  return {grid, title};
}

}  // namespace purrlo::screens::kit
