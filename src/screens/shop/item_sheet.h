#pragma once

#include "core/states/game_state.h"
#include "core/ui/animated_ui.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace purrlo::screens {

// The sheet's top edge, as a share of the screen's height from its foot: below the shelf that the
// cats stand on while the shop or the theme screen is open.
constexpr float kItemSheetTopShare = 0.64f;

struct ItemSheet {
  Node& node;
  // It rises into place as the screen comes in.
  core::AnimatedUI& element;
};

// The sheet of a screen over the staged cats, from its top share to the foot of the screen. Like
// the cats above it, it moves down with the banner while the game is in `state`.
ItemSheet AddItemSheet(Node& root, core::GameState state);

// The paper of the sheet at the column's width, from `top` below the sheet's top edge to below the
// screen's foot, so that only its upper corners are round.
Node& AddItemPaper(Node& sheet, float top);

struct ItemList {
  ScrollView& scroll;
  // Where the rows of cells go.
  Node& list;
};

// A list of rows that scrolls over the whole of `holder`, and stops at its ends.
ItemList AddItemList(Node& holder);

}  // namespace purrlo::screens
