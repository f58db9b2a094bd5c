/*
 * Places a node's active children in a row or column, or in a grid of equal cells. Stack measures
 * its children for one axis, then either shares out the length along its own axis or aligns each
 * child across it. PreferredLength rests on the same measurements, so a FitToContent on the node
 * gives it the length that the children need.
 */
#include "engine/ui/stack.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace purrlo::engine {
namespace {

float LeadingPadding(const Insets& padding, int axis) {
  return axis == kHorizontal ? padding.left : padding.top;
}

}  // namespace

float Stack::PreferredLength(int axis) {
  const std::vector<Item> items = Measure(axis);
  float length = 0;
  for (const Item& item : items) {
    length = axis == options.axis ? length + item.length : std::max(length, item.length);
  }
  if (axis == options.axis && !items.empty()) length += options.spacing * (items.size() - 1);
  return length + options.padding.Total()[axis];
}

void Stack::Arrange(int axis) {
  std::vector<Item> items = Measure(axis);
  const float start = LeadingPadding(options.padding, axis);
  const float room = GetNode().Rect().Size()[axis] - options.padding.Total()[axis];
  if (axis == options.axis) {
    ArrangeAlong(items, start, room);
  } else {
    ArrangeAcross(items, start, room);
  }
}

void Stack::ArrangeAlong(std::vector<Item>& items, float start, float room) const {
  // Starts one spacing too large, since the loop takes one off per item and there is one gap
  // fewer. With room 300, spacing 10, a fixed 100 and weights 1 and 2, it ends at 310 - 110 - 10 -
  // 10 = 180, shared as 60 and 120.
  float spare = room + options.spacing;
  float weights = 0;
  for (const Item& item : items) {
    spare -= options.spacing + (item.weight > 0 ? 0 : item.length);
    weights += item.weight;
  }

  // Without weights nothing takes up the spare length, so the alignment shifts the whole group,
  // even backwards when the spare is negative.
  if (weights == 0) start += spare * Lead(options.axis);
  for (Item& item : items) {
    if (item.weight > 0) item.length = std::max(spare, 0.f) * item.weight / weights;
    PlaceAlong(options.axis, item.node->Rect(), start, item.length);
    start += item.length + options.spacing;
  }
}

void Stack::ArrangeAcross(const std::vector<Item>& items, float start, float room) const {
  const int axis = 1 - options.axis;
  for (const Item& item : items) {
    // Measured content gives way when the room is too small, but a size given in StackItem is kept
    // and may stick out.
    const bool takesRoom = options.stretches || (item.canShrink && item.length > room);
    const float length = takesRoom ? room : item.length;
    PlaceAlong(axis, item.node->Rect(), start + (room - length) * Lead(axis), length);
  }
}

// A length comes from the given size, else from the child's Measurable, else from its present
// rectangle. A weighted child without content stays at 0 along the stack, since its present length
// is what an earlier pass shared out.
std::vector<Stack::Item> Stack::Measure(int axis) const {
  std::vector<Item> items;
  for (Node* child : GetNode().ActiveChildren()) {
    const StackItem* given = child->GetActive<StackItem>();
    const StackItem::Options wishes = given != nullptr ? given->options : StackItem::Options();
    if (wishes.isIgnored) continue;

    Item& item = items.emplace_back(Item{child, wishes.size[axis], wishes.weight, false});
    if (item.length > 0) continue;
    if (Measurable* content = child->Get<Measurable>()) {
      item.length = content->PreferredLength(axis);
      item.canShrink = true;
    } else if (item.weight == 0 || axis != options.axis) {
      item.length = child->Rect().Size()[axis];
    }
  }
  return items;
}

// The alignment counts y from the bottom, while PlaceAlong counts from the top.
float Stack::Lead(int axis) const {
  return axis == kHorizontal ? options.align.x : 1 - options.align.y;
}

float Grid::PreferredLength(int axis) {
  const int count = static_cast<int>(GetNode().ActiveChildren().size());
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. The number of columns must not
  // be 0.
  const int rows = (count + options.columns - 1) / options.columns;
  const int cells = axis == kHorizontal ? options.columns : rows;
  return cells * options.cellSize[axis] + std::max(cells - 1, 0) * options.spacing[axis] +
         options.padding.Total()[axis];
}

void Grid::Arrange(int axis) {
  float start = LeadingPadding(options.padding, axis);
  // PreferredLength includes the padding, so the cells are centred together with the padding
  // around them.
  if (axis == kHorizontal) start += (GetNode().Rect().Size().x - PreferredLength(axis)) / 2;

  const float pitch = options.cellSize[axis] + options.spacing[axis];
  int index = 0;
  for (Node* child : GetNode().ActiveChildren()) {
    const int cell = axis == kHorizontal ? index % options.columns : index / options.columns;
    PlaceAlong(axis, child->Rect(), start + cell * pitch, options.cellSize[axis]);
    ++index;
  }
}

}  // namespace purrlo::engine
