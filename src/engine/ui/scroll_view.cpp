/*
 * Slides a content node along one axis, whether a finger, a coast, the wheel or the game moves it.
 * The content's offset is itself the scrolled distance, and MoveContent writes it for all of them.
 * While a finger holds the view, OnFrame measures the speed; once it is free, Coast uses that
 * speed to run on or to spring back. Halt ends both a coast and a running ScrollTo, and hands back
 * the pending completion for its caller to run or drop.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/canvas.h"
#include "engine/motion/tweening.h"
#include "engine/ui/layout.h"

namespace purrlo::engine {
namespace {

// Rates are per second, and speeds in design pixels a second.
constexpr float kFrictionRate = 2.5f;
constexpr float kSpringRate = 16;
constexpr float kSpeedTrackingRate = 30;
constexpr float kRestSpeed = 10;
// Faster than this, a press stops the list instead of pressing what happens to be under it.
constexpr float kCatchSpeed = 300;
// Past an end, the content follows the finger by this share.
constexpr float kStretchShare = 0.4f;
constexpr float kRestDistance = 0.1f;
constexpr float kWheelNotch = 160;

void CallIfGiven(const std::function<void()>& call) {
  if (call) call();
}

// Scrolling on moves the content up, or to the left.
float Forward(int axis) {
  return axis == kVertical ? 1 : -1;
}

}  // namespace

float ScrollView::Scrolled() const {
  return content_->Rect().Offset()[axis_] * Forward(axis_);
}

float ScrollView::Range() const {
  const float length = content_->Rect().Size()[axis_] * content_->Scale()[axis_];
  return std::max(length - GetNode().Rect().Size()[axis_], 0.f);
}

void ScrollView::SetScrolled(float distance) {
  Halt();
  MoveContent(ends == Ends::Clamped ? distance - Overshoot(distance) : distance);
}

void ScrollView::ScrollTo(float distance, float seconds, Ease ease,
                          std::function<void()> onComplete) {
  Halt();
  // Set after Halt, which would otherwise take the new completion away. The old one that Halt
  // returns is dropped.
  onGlideEnd_ = std::move(onComplete);
  const float target = distance - Overshoot(distance);
  tween::Value(glide_, Scrolled(), target, seconds, [this](float value) { MoveContent(value); })
      .Easing(ease)
      .RealTime()
      .OnComplete([this] { CallIfGiven(Halt()); });
}

float ScrollView::NormalizedPosition() const {
  // Without any range the share is 0, which a vertical view reports as 1. With a Range of 400, a
  // vertical view scrolled by 100 is at 0.75.
  const float share = Range() > 0 ? Scrolled() / Range() : 0;
  return axis_ == kVertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetScrolled((axis_ == kVertical ? 1 - position : position) * Range());
}

void ScrollView::OnFrame() {
  const float seconds = Time::Delta(Clock::Real);
  if (!isScrollable) finger_.reset();
  if (finger_) {
    TrackSpeed(seconds);
  } else {
    Coast(seconds);
  }
  lastScrolled_ = Scrolled();
}

void ScrollView::OnDeactivate() {
  finger_.reset();
  speed_ = 0;
}

bool ScrollView::CatchesPress() {
  return isScrollable && std::abs(speed_) > kCatchSpeed;
}

bool ScrollView::WantsDrag(const Pointer& pointer) {
  return isScrollable && pointer.MainAxis() == axis_;
}

bool ScrollView::OnWheel(float notches) {
  if (!isScrollable || finger_) return false;
  const float distance = Scrolled() - notches * kWheelNotch;
  const std::function<void()> onCutShort = Halt();
  MoveContent(distance - Overshoot(distance));
  CallIfGiven(onCutShort);
  return true;
}

// The newest finger has it.
void ScrollView::OnDragStart(const Pointer& pointer) {
  const std::function<void()> onCutShort = Halt();
  finger_ = pointer.id;
  lastScrolled_ = Scrolled();
  const float overshoot = Overshoot(Scrolled());
  // Undoes the stretch, so that content caught past its end does not jump. With a Range of 400 and
  // 420 scrolled, the finger counts as having pulled to 400 + 20 / 0.4 = 450, which OnDrag turns
  // back into 450 - 50 * 0.6 = 420.
  grip_ = Scrolled() - overshoot + overshoot / kStretchShare - Along(pointer);
  // Comes last, as the completion may itself start another ScrollTo.
  CallIfGiven(onCutShort);
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (finger_ != pointer.id) return;
  const float pulled = grip_ + Along(pointer);
  const float give = ends == Ends::Elastic ? kStretchShare : 0;
  MoveContent(pulled - Overshoot(pulled) * (1 - give));
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
  if (finger_ != pointer.id) return;
  finger_.reset();
  // The last move of a flick comes in the same frame as the release.
  if (Scrolled() != lastScrolled_) TrackSpeed(Time::Delta(Clock::Real));
}

void ScrollView::TrackSpeed(float seconds) {
  if (seconds <= 0) return;
  const float now = (Scrolled() - lastScrolled_) / seconds;
  // The old speed's weight follows the frame's length, so that uneven frames smooth alike. At 1/60
  // s it is exp(-0.5), about 0.61.
  speed_ = glm::mix(now, speed_, std::exp(-kSpeedTrackingRate * seconds));
}

void ScrollView::Coast(float seconds) {
  const float overshoot = Overshoot(Scrolled());
  const float end = Scrolled() - overshoot;
  if (overshoot == 0) {
    const float kept = std::exp(-kFrictionRate * seconds);
    // This is the decaying speed summed over the frame, so the frame rate does not change the
    // path. A speed of 1000 carries at most 1000 / 2.5 = 400.
    MoveContent(Scrolled() + speed_ * (1 - kept) / kFrictionRate);
    speed_ = std::abs(speed_) > kRestSpeed ? speed_ * kept : 0;
    if (ends == Ends::Clamped) MoveContent(Scrolled() - Overshoot(Scrolled()));
    if (ends == Ends::Clamped && (Scrolled() <= 0 || Scrolled() >= Range())) speed_ = 0;
    return;
  }

  // A critically damped spring, solved exactly, so that a long frame cannot make it swing.
  const float pull = speed_ + kSpringRate * overshoot;
  const float kept = std::exp(-kSpringRate * seconds);
  const float left = (overshoot + pull * seconds) * kept;
  // The content is home when the spring would cross the end or is nearly there. An overshoot of 40
  // at rest still has 80 / e, about 29.4, left after 1/16 s, so it goes on.
  const bool isHome =
      ends == Ends::Clamped || left * overshoot <= 0 || std::abs(left) < kRestDistance;
  speed_ = isHome ? 0 : (speed_ - kSpringRate * pull * seconds) * kept;
  MoveContent(isHome ? end : end + left);
}

std::function<void()> ScrollView::Halt() {
  speed_ = 0;
  glide_.Renew();
  return std::exchange(onGlideEnd_, nullptr);
}

void ScrollView::MoveContent(float distance) {
  Vec2 offset = content_->Rect().Offset();
  offset[axis_] = distance * Forward(axis_);
  content_->Rect().SetOffset(offset);
}

float ScrollView::Overshoot(float distance) const {
  return distance - std::clamp(distance, 0.f, Range());
}

float ScrollView::Along(const Pointer& pointer) const {
  // Measured in the view's own space, which stays still while the content slides.
  return (GetNode().ToWorld().Inverse() * pointer.position)[axis_] * Forward(axis_);
}

ScrollView& AddScrollView(Node& parent, std::string name, int axis) {
  Node& view = parent.AddChild(std::move(name));
  view.Add<Clip>();
  Node& content = view.AddChild("Content");
  if (axis == kVertical) {
    // Anchors and pivot lie at the starting edge, so an offset of 0 shows the start and longer
    // content grows away from it.
    content.Rect().SetAnchors({anchor::kTopLeft, anchor::kTopRight}).SetPivot(anchor::kTop);
  } else {
    content.Rect().SetAnchors({anchor::kBottomLeft, anchor::kTopLeft}).SetPivot(anchor::kLeft);
  }
  return view.Add<ScrollView>(content, axis);
}

}  // namespace purrlo::engine
