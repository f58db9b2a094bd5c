#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace purrlo::engine {

// Shows any number of rows in a scroll view with only as many cells as are in sight.
class RecyclingList : public Component {
 public:
  struct Source {
    std::function<int()> count;
    // Along the axis of the view.
    std::function<float(int row)> length;
    // A template for cells of one kind.
    std::function<Node&(Node& parent, int kind)> build;
    std::function<void(Node& cell, int row)> fill;
    // A cell is only used again for a row of its kind.
    std::function<int(int row)> kind = [](int) { return 0; };
  };

  RecyclingList(ScrollView& view, Source source) : view_(view), source_(std::move(source)) {}

  ScrollView& View() const { return *view_; }

  // Asks for all rows again, and goes back to the start.
  void Reload();
  // These bring a row to the start of the view, as far as the list's ends allow. A `shift` of
  // -0.25 leaves a quarter of a row, with its spacing, in sight before it.
  void JumpTo(int row, float shift = 0);
  void ScrollTo(int row, float shift, float seconds, Ease ease,
                std::function<void()> onComplete = {});

  // Both count from the next Reload.
  Insets padding;
  float spacing = 0;

 private:
  static constexpr int kSpare = -1;

  struct Cell {
    Ref<Node> node;
    int kind;
    int row = kSpare;
  };

  void OnLateFrame() override { ShowRowsInSight(); }

  int RowCount() const { return static_cast<int>(starts_.size()) - 1; }
  float DistanceTo(int row, float shift) const;
  void ShowRowsInSight();
  void Show(int row);
  void Place(Node& cell, int row) const;
  static void Retire(Cell& cell);

  Ref<ScrollView> view_;
  Source source_;
  // Where each row begins, and where one more would.
  std::vector<float> starts_{0};
  std::vector<Cell> cells_;
};

}  // namespace purrlo::engine
