/*
 * Sets a rectangle's anchors, pivot, offset and extra size, and derives its margins, size and
 * bounds from them. Setters go through Change, which tells the holder of a move; sizes are read
 * through the holder, which resolves them first.
 */
#include "engine/scene/anchored_rect.h"

#include <utility>

namespace purrlo::engine {

template <typename T>
AnchoredRect& AnchoredRect::Change(T& field, const T& value) {
  if (std::exchange(field, value) != value) holder_.MarkMoved();
  return *this;
}

AnchoredRect& AnchoredRect::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
  // The anchors come first, as SetSize measures against the part that they mark.
  return SetAnchors({anchor, anchor}).SetPivot(anchor).SetOffset(offset).SetSize(size);
}

AnchoredRect& AnchoredRect::Fill(const Insets& margins) {
  return SetAnchors({{0, 0}, {1, 1}}).SetMargins(margins);
}

AnchoredRect& AnchoredRect::SetAnchors(const Box& anchors) {
  return Change(anchors_, anchors);
}

AnchoredRect& AnchoredRect::SetPivot(Vec2 pivot) {
  return Change(pivot_, pivot);
}

AnchoredRect& AnchoredRect::SetOffset(Vec2 offset) {
  return Change(offset_, offset);
}

// With offset 0, extra size -20 and a central pivot, low is 10 and high is -10, so all four
// margins are 10.
Insets AnchoredRect::Margins() const {
  const Vec2 low = offset_ - extraSize_ * pivot_;
  const Vec2 high = low + extraSize_;
  return {.left = low.x, .top = -high.y, .right = -high.x, .bottom = low.y};
}

AnchoredRect& AnchoredRect::SetMargins(const Insets& margins) {
  Change(extraSize_, -margins.Total());
  return SetOffset(Vec2(margins.left, margins.bottom) + extraSize_ * pivot_);
}

Vec2 AnchoredRect::Size() const {
  holder_.ToWorld();  // Resolves the rectangle if anything above it has changed.
  return size_;
}

AnchoredRect& AnchoredRect::SetSize(Vec2 size) {
  // Between anchors 300 apart, a width of 200 is kept as -100, and becomes 300 when they are 400
  // apart.
  return Change(extraSize_, size - AnchorBox().Size());
}

AnchoredRect& AnchoredRect::SetLength(int axis, float length) {
  Vec2 extraSize = extraSize_;
  extraSize[axis] = length - AnchorBox().Size()[axis];
  return Change(extraSize_, extraSize);
}

Box AnchoredRect::OnScreen() const {
  return holder_.ToWorld() * Local();
}

bool AnchoredRect::Contains(Vec2 screenPoint) const {
  // A transform that flattens the rectangle has no inverse, so emptiness is tested first.
  return !OnScreen().IsEmpty() && Local().Contains(holder_.ToWorld().Inverse() * screenPoint);
}

Box AnchoredRect::AnchorBox() const {
  const AnchoredRect* parent = holder_.ParentRect();
  if (parent == nullptr) return {};
  const Box area = parent->Local();
  return {area.At(anchors_.min), area.At(anchors_.max)};
}

}  // namespace purrlo::engine
