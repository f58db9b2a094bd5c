/*
 * Draws in two stages. Collect walks the world part of the tree and lists its graphics and the
 * canvases it meets; Draw then sorts that list and paints it from back to front. A canvas is
 * painted by DrawInterface, which follows the tree alone and sorts nothing. Opacity is multiplied
 * down both walks, and a branch that reaches zero is skipped.
 */
#include "engine/draw/scene_drawer.h"

#include <algorithm>
#include <tuple>

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace purrlo::engine {
namespace {

float OwnOpacity(const Node& node) {
  const Group* group = node.GetActive<Group>();
  return group != nullptr ? group->Alpha() : 1;
}

}  // namespace

void SceneDrawer::Draw(Node& root) {
  const Device& device = Device::Current();
  const Camera* camera = Camera::Main();
  list_.Restart(device.screenSize, camera != nullptr ? camera->background : kBlack);

  items_.clear();
  Collect(root, 1);
  // The sort is not stable, so the tree order has to settle ties. It is the item's index when it
  // was added, so no two are equal.
  std::ranges::sort(items_, {}, [](const Item& item) {
    return std::tuple(item.sorting.layer, item.sorting.order, item.treeOrder);
  });

  const Affine worldToScreen = Camera::WorldToScreen();
  for (const Item& item : items_) {
    Painter painter{
        .list = &list_, .tint = kWhite.WithAlpha(item.opacity), .clip = device.Screen()};
    if (item.graphic == nullptr) {
      DrawInterface(*item.node, painter);
    } else {
      // Read from the right: design pixels to world units, then the node's place in the world,
      // then the screen.
      painter.toScreen = worldToScreen * item.node->ToWorld() * kDesignToUnits;
      item.graphic->Draw(painter);
    }
  }
}

void SceneDrawer::Collect(Node& node, float opacity) {
  const int treeOrder = static_cast<int>(items_.size());
  if (node.HasRect()) {
    const Canvas* canvas = node.GetActive<Canvas>();
    // The opacity leaves out this node's own group, because DrawInterface multiplies it in.
    // Whatever lies below a node with a rect is left to its canvas.
    if (canvas != nullptr) items_.push_back({canvas->sorting, treeOrder, &node, nullptr, opacity});
    return;
  }

  opacity *= OwnOpacity(node);
  if (opacity <= 0) return;
  if (Graphic* graphic = node.GetActive<Graphic>()) {
    items_.push_back({graphic->sorting, treeOrder, &node, graphic, opacity});
  }
  for (Node* child : node.ActiveChildren()) Collect(*child, opacity);
}

// The painter is taken by value, so that a tint or clip set here reaches the children but not the
// siblings.
void SceneDrawer::DrawInterface(Node& node, Painter painter) {
  painter.tint.a *= OwnOpacity(node);
  if (painter.tint.a <= 0) return;

  if (Graphic* graphic = node.GetActive<Graphic>()) {
    painter.toScreen = node.ToWorld();
    graphic->Draw(painter);
  }
  // Comes after the node's own graphic, so that the clip cuts only the children.
  if (node.GetActive<Clip>() != nullptr) {
    painter.clip = painter.clip.Intersection(node.Rect().OnScreen());
    if (painter.clip.IsEmpty()) return;
  }
  for (Node* child : node.ActiveChildren()) DrawInterface(*child, painter);
}

}  // namespace purrlo::engine
