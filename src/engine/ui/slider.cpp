/*
 * Turns a pointer's place on the track into a value in the range, and shows that value through
 * anchors, so that handle and fill follow when the track changes size. Taps, drags and SetValue
 * all end in SetValueQuietly, which rounds and clamps.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"

namespace purrlo::engine {
namespace {

void AnchorSideways(Node& node, float from, float to) {
  const Box anchors = node.Rect().Anchors();
  node.Rect().SetAnchors({{from, anchors.min.y}, {to, anchors.max.y}});
}

}  // namespace

Slider::Slider(Node& handle, Node* fill, const Range& range)
    : handle_(handle), fill_(fill), range_(range) {
  SetValueQuietly(range.min);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueQuietly(value);
  // Compared after rounding and clamping, so dragging within one whole step raises nothing.
  if (value_ != before) OnChanged.Raise(value_);
}

void Slider::SetValueQuietly(float value) {
  value_ = std::clamp(range_.isWhole ? std::round(value) : value, range_.min, range_.max);
  const float span = range_.max - range_.min;
  const float share = span > 0 ? (value_ - range_.min) / span : 0;
  AnchorSideways(*handle_, share, share);
  if (fill_) AnchorSideways(*fill_, 0, share);
}

bool Slider::WantsDrag(const Pointer& pointer) {
  return isInteractable && pointer.MainAxis() == kHorizontal;
}

void Slider::MoveTo(const Pointer& pointer) {
  const Box track = handle_->Parent()->Rect().OnScreen();
  // A track without width would make the share below a division by zero.
  if (!isInteractable || track.Size().x <= 0) return;
  SetValue(glm::mix(range_.min, range_.max, (pointer.position.x - track.min.x) / track.Size().x));
}

}  // namespace purrlo::engine
