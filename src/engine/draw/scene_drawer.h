#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/painter.h"
#include "engine/draw/sorting.h"

namespace purrlo::engine {

class Graphic;
class Node;

// Turns the active part of a tree into a draw list.
class SceneDrawer {
 public:
  void Draw(Node& root);
  const DrawList& List() const { return list_; }

 private:
  // A graphic of the world or, with no graphic, a whole canvas.
  struct Item {
    Sorting sorting;
    int treeOrder;
    Node* node;
    Graphic* graphic;
    float opacity;
  };

  void Collect(Node& node, float opacity);
  static void DrawInterface(Node& node, Painter painter);

  std::vector<Item> items_;
  DrawList list_;
};

}  // namespace purrlo::engine
