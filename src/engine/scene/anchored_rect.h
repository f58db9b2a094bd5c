#pragma once

#include "engine/base/geometry.h"

namespace purrlo::engine {

class AnchoredRect;
class Node;

// What a rectangle needs of the node that it places.
class RectHolder {
 public:
  virtual ~RectHolder() = default;
  virtual const Affine& ToWorld() const = 0;

 private:
  friend class AnchoredRect;

  // The rectangle that the anchors mark a part of; null where the parent has none.
  virtual const AnchoredRect* ParentRect() const = 0;
  virtual void MarkMoved() = 0;
};

// Points of a rectangle, as shares of its size.
namespace anchor {
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

// A node's rectangle, tied to its parent's. The anchors mark a part of the parent, as shares of
// it; the rectangle is that part, grown by the extra size and moved by the offset. With both
// anchors on one point, the extra size is simply its size. The node's origin lies at the pivot.
class AnchoredRect {
 public:
  AnchoredRect(RectHolder& holder, Vec2 offset) : holder_(holder), offset_(offset) {}

  // Puts its own point `anchor` at the same point of the parent, plus the offset.
  AnchoredRect& Place(Vec2 anchor, Vec2 offset, Vec2 size);
  // Covers the parent but for the margins.
  AnchoredRect& Fill(const Insets& margins = {});

  const Box& Anchors() const { return anchors_; }
  AnchoredRect& SetAnchors(const Box& anchors);
  Vec2 Pivot() const { return pivot_; }
  AnchoredRect& SetPivot(Vec2 pivot);
  Vec2 Offset() const { return offset_; }
  AnchoredRect& SetOffset(Vec2 offset);

  // How far each edge lies inside the anchors.
  Insets Margins() const;
  AnchoredRect& SetMargins(const Insets& margins);

  Vec2 Size() const;
  AnchoredRect& SetSize(Vec2 size);
  AnchoredRect& SetWidth(float width) { return SetLength(0, width); }
  AnchoredRect& SetHeight(float height) { return SetLength(1, height); }
  // Axis 0 is x and 1 is y.
  AnchoredRect& SetLength(int axis, float length);

  // Seen from the node itself, and on the screen.
  Box Local() const { return {-pivot_ * Size(), (1.f - pivot_) * Size()}; }
  Box OnScreen() const;
  bool Contains(Vec2 screenPoint) const;

 private:
  friend class Node;

  template <typename T>
  AnchoredRect& Change(T& field, const T& value);
  // The part of the parent between the anchors, seen from the parent.
  Box AnchorBox() const;
  Vec2 PivotPosition() const { return AnchorBox().At(pivot_) + offset_; }
  void Resolve() { size_ = AnchorBox().Size() + extraSize_; }

  RectHolder& holder_;
  Box anchors_{{0, 0}, {1, 1}};
  Vec2 pivot_ = anchor::kCenter;
  Vec2 offset_;
  Vec2 extraSize_{0};
  Vec2 size_{0};
};

}  // namespace purrlo::engine
