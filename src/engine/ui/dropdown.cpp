/*
 * Keeps a choice among options and shows them in an overlay that is built anew for each opening
 * and destroyed on closing. A tap builds it on the canvas above; a tap on a row closes it and goes
 * through Choose, which raises OnChanged only when the index has changed.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/draw/canvas.h"

namespace purrlo::engine {

void Dropdown::SetOptions(std::vector<Option> options) {
  // The rows of an open list carry indices into the old options.
  Close();
  options_ = std::move(options);
  ChooseQuietly(choice_);
}

void Dropdown::Choose(int index) {
  const int before = choice_;
  ChooseQuietly(index);
  if (choice_ != before) OnChanged.Raise(choice_);
}

void Dropdown::ChooseQuietly(int index) {
  // Without options the choice stays as it is, and is clamped once SetOptions brings some.
  if (options_.empty()) return;
  choice_ = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  look_.showChoice(options_[choice_]);
}

void Dropdown::Close() {
  if (overlay_) overlay_->Destroy();
}

void Dropdown::OnTap(const Pointer&) {
  if (IsOpen()) return;
  Spawn([this] { BuildOverlay(GetNode().GetAbove<Canvas>()->GetNode()); });
}

void Dropdown::BuildOverlay(Node& canvas) {
  Node& overlay = canvas.AddChild("DropdownOverlay");
  overlay_ = overlay;
  overlay.Add<Button>().OnClick.Listen(*this, [this] { Close(); });

  Node& list = overlay.AddChild("DropdownList");
  list.Add<TouchArea>();
  PlaceList(list);
  Node& rows = look_.buildList(list);
  for (int index = 0; index < std::ssize(options_); ++index) {
    look_.buildRow(rows, options_[index], index == choice_).OnClick.Listen(*this, [this, index] {
      Close();
      Choose(index);
    });
  }
}

// Below the control, unless it does not fit there and there is more room above.
void Dropdown::PlaceList(Node& list) const {
  Node& overlay = *list.Parent();
  const Box area = overlay.Rect().Local();
  // Brought into the overlay's space, so that the control can be compared with the area.
  const Box control = overlay.ToWorld().Inverse() * GetNode().Rect().OnScreen();
  const float below = control.min.y - area.min.y;
  const float above = area.max.y - control.max.y;
  // With a height of 300, 200 below and 250 above, it opens upward and is 250 high.
  const bool opensDown = below >= listHeight || below >= above;

  const Vec2 size{control.Size().x, std::min(listHeight, opensDown ? below : above)};
  const Vec2 hinge = control.At(opensDown ? anchor::kBottom : anchor::kTop);
  list.Rect()
      .Place(anchor::kCenter, hinge, size)
      .SetPivot(opensDown ? anchor::kTop : anchor::kBottom);
}

}  // namespace purrlo::engine
