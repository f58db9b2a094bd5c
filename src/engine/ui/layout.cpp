/*
 * Runs the layout pass, sorting the arrangers and having them set rectangles one axis at a time.
 * Arrangers register themselves on activation, and a pass takes either that set or the active ones
 * below a given node. All widths are set before the first height, since a wrapped text's height
 * depends on its width.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/scene/active_set.h"
#include "engine/scene/node.h"

namespace purrlo::engine {
namespace {

PerRun<ActiveSet<Arranger>> active;

int Depth(const Node& node) {
  return node.Parent() != nullptr ? Depth(*node.Parent()) + 1 : 0;
}

}  // namespace

void Arranger::ArrangeAll() {
  std::vector<Arranger*> all;
  active->ForEach([&](Arranger& arranger) { all.push_back(&arranger); });
  Run(std::move(all));
}

void Arranger::ArrangeNow(Node& node) {
  std::vector<Arranger*> all = node.GetAllBelow<Arranger>();
  std::erase_if(all, [](const Arranger* arranger) { return !arranger->IsActive(); });
  Run(std::move(all));
}

void Arranger::Run(std::vector<Arranger*> arrangers) {
  std::ranges::stable_sort(arrangers, {}, [](const Arranger* arranger) {
    // False sorts before true, so at equal depth an arranger that sizes its own node runs before
    // one that divides that node among its children.
    return std::pair(Depth(arranger->GetNode()), !arranger->SizesOwnNode());
  });
  for (const int axis : {kHorizontal, kVertical}) {
    for (Arranger* arranger : arrangers) arranger->Arrange(axis);
  }
}

void Arranger::PlaceAlong(int axis, AnchoredRect& rect, float start, float length) {
  Box anchors = rect.Anchors();
  anchors.min[axis] = anchor::kTopLeft[axis];
  anchors.max[axis] = anchor::kTopLeft[axis];
  Vec2 offset = rect.Offset();
  // Y points up, so a start of 10 and a length of 40 with a pivot of 0.5 give 30 across but -30
  // down.
  offset[axis] = (axis == kHorizontal ? start : -start - length) + rect.Pivot()[axis] * length;
  rect.SetAnchors(anchors).SetLength(axis, length).SetOffset(offset);
}

void Arranger::OnActivate() {
  active->Add(*this);
}

void FitToContent::Arrange(int axis) {
  Measurable* content = GetNode().Get<Measurable>();
  if (axis != axis_ || content == nullptr) return;
  GetNode().Rect().SetLength(axis, content->PreferredLength(axis));
}

}  // namespace purrlo::engine
