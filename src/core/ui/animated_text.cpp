/*
 * Scrolls a label to and fro in its box when the text is too wide for it. SetText stops the old
 * run and asks for a measurement in the next frame; Measure then either aligns the label or starts
 * the first run, and each run starts the opposite one when it ends. checkingOnActive_ marks a
 * measurement still owed and tweenRunning_ a run under way, and activation uses them to decide
 * what to take up again.
 */
#include "core/ui/animated_text.h"

#include "engine/motion/tweening.h"

namespace purrlo::core {

void AnimatedText::SetText(std::string text) {
  Tweens::Kill(Id());
  label_->SetText(std::move(text));
  checkingOnActive_ = false;
  tweenRunning_ = false;
  label_->GetNode().Rect().SetOffset({0, 0});
  if (label_->GetNode().IsActive()) {
    StartChecking();
  } else {
    checkingOnActive_ = true;
  }
}

void AnimatedText::StartChecking() {
  // Until it has measured, so that a text set just before its screen hides is measured when the
  // screen shows again.
  checkingOnActive_ = true;
  if (GetNode().IsActive()) StartRoutine(MeasureNextFrame(*this));
}

Routine AnimatedText::MeasureNextFrame(Ref<AnimatedText> text) {
  co_await NextFrame();
  // The text may be destroyed during the frame's wait, so the reference is checked before use.
  if (AnimatedText* alive = text.Get()) alive->Measure();
}

void AnimatedText::Measure() {
  checkingOnActive_ = false;
  // A label 300 wide in a box 200 wide gives 100 and runs; one 150 wide gives -50 and sits still.
  offset_ = label_->GetNode().Rect().Size().x - box_->Rect().Size().x;
  if (offset_ > 0) {
    SetAlignment(Alignment::Left);
    MoveLeft();
  } else {
    SetAlignment(defaultAlignment);
  }
}

void AnimatedText::SetAlignment(Alignment alignment) {
  AnchoredRect& rect = label_->GetNode().Rect();
  // Read before the anchors change and set again after them, so that the label keeps its size.
  // With anchors and pivot on one point, an offset of 0 puts the label's edge on the box's.
  const Vec2 size = rect.Size();
  const auto keepTo = [&](Vec2 point) {
    rect.SetAnchors({point, point}).SetPivot(point).SetSize(size);
  };
  TextStyle style = label_->Style();
  switch (alignment) {
    case Alignment::Left:
      style.align = anchor::kLeft;
      label_->SetStyle(style);
      keepTo(anchor::kLeft);
      break;
    case Alignment::Right:
      style.align = anchor::kRight;
      label_->SetStyle(style);
      keepTo(anchor::kRight);
      break;
    case Alignment::Center:
      keepTo(anchor::kCenter);
      break;
  }
  rect.SetOffset({0, 0});
}

void AnimatedText::MoveLeft() {
  Run(-(offset_ + margin), true);
}

void AnimatedText::MoveRight() {
  Run(margin, false);
}

// Both runs take the same time, though the run back is longer by a margin.
void AnimatedText::Run(float toX, bool isLeftward) {
  tweenRunning_ = true;
  Node& node = label_->GetNode();
  const auto getX = [&node] { return node.Rect().Offset().x; };
  const auto setX = [&node](float x) { node.Rect().SetOffset({x, node.Rect().Offset().y}); };
  // With an offset of 100, the margin 20 and the speed 50, each run takes 2.4 seconds: left to
  // -120, then right to 20. The speed must not be 0.
  tween::To(node, toX, (offset_ + margin) / speed, getX, setX)
      .Id(Id())
      .OnComplete([this, isLeftward] {
        tweenRunning_ = false;
        if (!label_->GetNode().IsActive()) return;
        if (isLeftward) {
          MoveRight();
        } else {
          MoveLeft();
        }
      });
}

void AnimatedText::OnActivate() {
  // An owed measurement comes first, as it decides afresh whether the label runs at all.
  if (checkingOnActive_) {
    StartChecking();
  } else if (tweenRunning_) {
    Tweens::Resume(Id());
  }
}

void AnimatedText::OnDeactivate() {
  if (tweenRunning_) Tweens::Pause(Id());
}

}  // namespace purrlo::core
