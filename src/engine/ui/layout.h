#pragma once

#include "engine/scene/anchored_rect.h"
#include "engine/scene/node.h"

namespace purrlo::engine {

// Axes are indices into a Vec2, so that one piece of code serves rows and columns.
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

// A component that knows how large its node would like to be.
class Measurable {
 public:
  // The height is asked for after the width has been set.
  virtual float PreferredLength(int axis) = 0;

 protected:
  ~Measurable() = default;
};

// A component that sets rectangles: its node's own, or those of its node's children.
class Arranger : public Component {
 public:
  // All active ones, from the top of the tree down: first every width, then every height.
  static void ArrangeAll();
  // The same for one subtree, at once, for callers that cannot wait for the end of the frame.
  static void ArrangeNow(Node& node);

 protected:
  // Puts a rectangle so far from its parent's left or top edge, with that length.
  static void PlaceAlong(int axis, AnchoredRect& rect, float start, float length);

 private:
  void OnActivate() final;

  virtual void Arrange(int axis) = 0;
  // A node is sized before its children are laid out in it.
  virtual bool SizesOwnNode() const { return false; }

  static void Run(std::vector<Arranger*> arrangers);
};

// Keeps its node as large as the label, stack or grid on it would like to be.
class FitToContent : public Arranger {
 public:
  explicit FitToContent(int axis) : axis_(axis) {}

 private:
  void Arrange(int axis) override;
  bool SizesOwnNode() const override { return true; }

  int axis_;
};

}  // namespace purrlo::engine
