#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace purrlo::engine {

// Tells the stack above it how to treat its node. Without one, a label, stack or grid gets the
// size that it prefers, and any other node keeps the size that it has.
class StackItem : public Component {
 public:
  struct Options {
    // Along an axis where this is 0, the usual rule holds.
    Vec2 size{0};
    // Items with a weight share, in that proportion, the length that the others leave.
    float weight = 0;
    // The stack leaves it where it is, as a background or a badge would want.
    bool isIgnored = false;
  };

  explicit StackItem(const Options& options) : options(options) {}

  Options options;
};

// Lays its node's active children out in a row from the left, or in a column from the top.
class Stack : public Arranger, public Measurable {
 public:
  struct Options {
    int axis = kVertical;
    float spacing = 0;
    Insets padding;
    // The point of the rectangle that the children keep to where they do not fill it.
    Vec2 align = anchor::kCenter;
    // Children are as wide as a column, or as high as a row.
    bool stretches = false;
  };

  explicit Stack(const Options& options) : options(options) {}

  float PreferredLength(int axis) override;

  Options options;

 private:
  struct Item {
    Node* node;
    float length;
    float weight;
    bool canShrink;
  };

  void Arrange(int axis) override;
  void ArrangeAlong(std::vector<Item>& items, float start, float room) const;
  void ArrangeAcross(const std::vector<Item>& items, float start, float room) const;

  std::vector<Item> Measure(int axis) const;
  // The share of the spare length that goes before the children.
  float Lead(int axis) const;
};

// Lays its node's active children out in equal cells, row by row from the top, centred sideways.
class Grid : public Arranger, public Measurable {
 public:
  struct Options {
    int columns = 1;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Insets padding;
  };

  explicit Grid(const Options& options) : options(options) {}

  float PreferredLength(int axis) override;

  Options options;

 private:
  void Arrange(int axis) override;
};

}  // namespace purrlo::engine
