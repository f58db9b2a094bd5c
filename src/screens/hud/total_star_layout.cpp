/*
 * Builds the star total on the shared counter pill. The fade is added before the text component,
 * which takes a reference to it.
 */
#include "screens/hud/total_star_layout.h"

#include "core/ui/animated_ui_fade.h"
#include "engine/draw/canvas.h"
#include "screens/kit/counter_pill.h"

namespace purrlo::screens {

TotalStarText& BuildTotalStarText(Node& parent, Vec2 anchor, Vec2 offset) {
  const kit::CounterPill pill =
      kit::AddCounterPill(parent, "TotalStarText", "props/star", anchor, offset);
  pill.node.Add<Group>();
  auto& element = pill.node.Add<core::AnimatedUIFade>();
  return pill.node.Add<TotalStarText>(TotalStarText::Parts{pill.number, element});
}

}  // namespace purrlo::screens
