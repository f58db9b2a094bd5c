/*
 * Backs just the rows in sight with cells, reusing hidden ones of the same kind. Reload measures
 * the rows into starts_, and each late frame, jump or finished scroll compares those positions
 * with the scrolled distance to retire and show cells. A cell in sight is not filled again until
 * Reload, or until it has left and come back.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace purrlo::engine {

void RecyclingList::Reload() {
  const int axis = view_->Axis();
  const int count = source_.count();
  // There is one entry more than there are rows, so starts_[row + 1] is valid for the last row
  // too. With padding 10, spacing 5 and lengths 50 and 30, the entries are 10, 65 and 100.
  starts_.assign(1, axis == kVertical ? padding.top : padding.left);
  for (int row = 0; row < count; ++row) {
    starts_.push_back(starts_.back() + source_.length(row) + spacing);
  }

  const float rows = std::max(starts_.back() - starts_.front() - spacing, 0.f);
  view_->Content().Rect().SetLength(axis, rows + padding.Total()[axis]);
  for (Cell& cell : cells_) Retire(cell);
  view_->SetScrolled(0);
  ShowRowsInSight();
}

void RecyclingList::JumpTo(int row, float shift) {
  view_->SetScrolled(DistanceTo(row, shift));
  ShowRowsInSight();
}

void RecyclingList::ScrollTo(int row, float shift, float seconds, Ease ease,
                             std::function<void()> onComplete) {
  const auto arrive = [this, onComplete = std::move(onComplete)] {
    ShowRowsInSight();
    if (onComplete) onComplete();
  };
  view_->ScrollTo(DistanceTo(row, shift), seconds, ease, arrive);
}

float RecyclingList::DistanceTo(int row, float shift) const {
  if (RowCount() == 0) return 0;
  row = std::clamp(row, 0, RowCount() - 1);
  return std::clamp(glm::mix(starts_[row], starts_[row + 1], shift), 0.f, view_->Range());
}

void RecyclingList::ShowRowsInSight() {
  const float from = view_->Scrolled();
  const float to = from + view_->GetNode().Rect().Size()[view_->Axis()];
  const auto rowsBefore = [this](float distance) {
    return static_cast<int>(std::ranges::lower_bound(starts_, distance) - starts_.begin());
  };
  // rowsBefore counts the starts below a distance. With starts 10, 65 and 100 and a view from 70
  // to 90, both counts are 2, so first is 1 and end is 2: row 1 alone.
  const int first = std::max(rowsBefore(from) - 1, 0);
  const int end = std::min(rowsBefore(to), RowCount());

  // Retiring comes first so that Show can reuse those cells.
  for (Cell& cell : cells_) {
    if (cell.row < first || cell.row >= end) Retire(cell);
  }
  for (int row = first; row < end; ++row) {
    if (std::ranges::count(cells_, row, &Cell::row) == 0) Show(row);
  }
}

void RecyclingList::Show(int row) {
  const int kind = source_.kind(row);
  auto cell = std::ranges::find_if(
      cells_, [kind](const Cell& each) { return each.row == kSpare && each.kind == kind; });
  if (cell == cells_.end()) {
    Node& built = Spawn(source_.build, view_->Content(), kind);
    cell = cells_.insert(cells_.end(), {built, kind});
  }

  cell->row = row;
  Node& node = *cell->node;
  Place(node, row);
  node.SetActive(true);
  source_.fill(node, row);
}

void RecyclingList::Place(Node& cell, int row) const {
  const float start = starts_[row];
  const float end = starts_[row + 1] - spacing;
  if (view_->Axis() == kVertical) {
    cell.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight});
    // Both edges are measured from the parent's top, so the far margin is negative: a row from 10
    // to 60 has margins 10 and -60.
    cell.Rect().SetMargins({padding.left, start, padding.right, -end});
  } else {
    cell.Rect().SetAnchors({anchor::kBottomLeft, anchor::kTopLeft});
    cell.Rect().SetMargins({start, padding.top, -end, padding.bottom});
  }
}

void RecyclingList::Retire(Cell& cell) {
  cell.row = kSpare;
  cell.node->SetActive(false);
}

}  // namespace purrlo::engine
