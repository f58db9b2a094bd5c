/*
 * Walks the active nodes below the scene root and lists the shown labels and operable controls
 * that overlap the screen. Collect hands the sorting and the clip box down the tree, and Describe
 * turns each find into picture coordinates and tests whether a touch would reach it. The finds are
 * sorted only once the walk is over, since a canvas deep in the tree can lie behind an earlier
 * one.
 */
#include "driver/visible_nodes.h"

#include <algorithm>

#include "driver/simulation.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"

namespace purrlo::driver {
namespace {

struct Found {
  Sorting sorting;
  VisibleNode node;
};

bool IsShown(const Label* label) {
  return label != nullptr && label->IsActive() && label->Alpha() > 0 && !label->Text().empty();
}

// A plain touch area only keeps touches away, and is nothing to operate.
bool IsOperable(const TouchArea* area) {
  return area->IsActive() && typeid(*area) != typeid(TouchArea);
}

// Asks the router what a touch at the point would hit. A label on a button passes although the
// button is hit, because both lead to the same Control.
bool IsTappable(const Node& node, Vec2 point) {
  const Node* hit = PointerRouter::NodeAt(point);
  if (hit == nullptr || std::ranges::none_of(hit->GetAll<TouchArea>(), IsOperable)) return false;
  const Control* control = hit->Get<Control>();
  if (control != nullptr && !control->isInteractable) return false;
  return hit == &node || (control != nullptr && node.GetAbove<Control>() == control);
}

std::string TextOn(const Node& node) {
  if (node.Get<Label>() == nullptr && node.Get<Control>() == nullptr) return {};
  const std::vector<Label*> labels = node.GetAllBelow<Label>();
  const auto first = std::ranges::find_if(labels, IsShown);
  return first != labels.end() ? (*first)->Text() : std::string();
}

// A node without a rect must have a Label, which Collect ensures. Its box is laid around the
// origin by alignment: 200 by 40 aligned at 0.5 runs from (-100, -20) to (100, 20) before the
// transform.
Box BoundsOnScreen(Node& node) {
  if (node.HasRect()) return node.Rect().OnScreen();
  Label& label = *node.Get<Label>();
  const Vec2 size{label.PreferredLength(kHorizontal), label.PreferredLength(kVertical)};
  return DesignToScreen(node) *
         Box{-size * label.Style().align, size * (1.f - label.Style().align)};
}

VisibleNode Describe(Node& node, const Box& bounds) {
  Label* label = node.Get<Label>();
  return {
      .name = node.Name(),
      .text = TextOn(node),
      .rect = Box::Around(FlipVertically(bounds.Center()), bounds.Size()),
      .isTappable = IsTappable(node, bounds.Center()),
      .overflows = IsShown(label) && label->Overflows(),
  };
}

// Sorting and clip are copies, so what a node changes holds for its own branch and not for its
// siblings.
void Collect(Node& node, Sorting sorting, Box clip, std::vector<Found>& found) {
  const Group* group = node.GetActive<Group>();
  if (group != nullptr && group->Alpha() <= 0) return;
  if (const Canvas* canvas = node.GetActive<Canvas>()) sorting = canvas->sorting;

  const Label* label = node.Get<Label>();
  const bool isControl =
      node.HasRect() && std::ranges::any_of(node.GetAll<TouchArea>(), IsOperable);
  if (IsShown(label) || isControl) {
    const Box bounds = BoundsOnScreen(node);
    const Sorting own = node.HasRect() ? sorting : label->sorting;
    if (clip.Overlaps(bounds)) found.push_back({own, Describe(node, bounds)});
  }

  // Narrowed only after the node itself is listed, so a clip cuts its children and not its own
  // entry.
  if (node.GetActive<Clip>() != nullptr) clip = clip.Intersection(node.Rect().OnScreen());
  for (Node* child : node.ActiveChildren()) Collect(*child, sorting, clip, found);
}

}  // namespace

std::vector<VisibleNode> ListVisibleNodes() {
  std::vector<Found> found;
  Collect(Scenes::Root(), {}, Device::Current().Screen(), found);
  // Stable, so that nodes of equal sorting keep the order of the walk, parents before children.
  std::ranges::stable_sort(found, {}, &Found::sorting);

  std::vector<VisibleNode> nodes;
  for (Found& each : found) nodes.push_back(std::move(each.node));
  return nodes;
}

}  // namespace purrlo::driver
