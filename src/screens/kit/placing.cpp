/*
 * Adds children that are placed by margins from one edge of the parent, or by a height handed to
 * the parent's stack.
 */
#include "screens/kit/placing.h"

#include "engine/ui/stack.h"

namespace purrlo::screens::kit {

Node& AddBand(Node& parent, std::string name, Vec2 edge, float fromEdge, float height, float left,
              float right) {
  Node& band = parent.AddChild(std::move(name));
  const float y = edge.y;
  band.Rect().SetAnchors({{0, y}, {1, y}});
  // Margins reach inwards from the anchors, which meet at the one edge.
  const float near = fromEdge;
  // The far side is measured from the same edge, hence the minus: 36 from the top and 100 high
  // gives a top of 36 and a bottom of -136.
  const float far = -(fromEdge + height);
  band.Rect().SetMargins({.left = left,
                          .top = y > 0.5f ? near : far,
                          .right = right,
                          .bottom = y > 0.5f ? far : near});
  // An edge with a y of 0.5 or less counts as the bottom one.
  return band;
}

Node& AddRow(Node& column, std::string name, float height) {
  Node& row = column.AddChild(std::move(name));
  row.Add<StackItem>(StackItem::Options{.size = {0, height}});
  return row;
}

}  // namespace purrlo::screens::kit
