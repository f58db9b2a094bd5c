/*
 * Fades a content group in or out and scales an optional panel with it, keeping the content's node
 * active until a fade-out is over.
 */
#include "engine/ui/window.h"

#include "engine/motion/tweening.h"

namespace purrlo::engine {
namespace {

constexpr float kHiddenScale = 0.8f;

}  // namespace

Window::Window(Node& content, Node* panel) : content_(content.Add<Group>()), panel_(panel) {
  content.SetActive(false);
  content_->SetAlpha(0);
  if (panel_) panel_->SetScale(kHiddenScale);
}

void Window::SetOn(bool isOn) {
  if (std::exchange(isOn_, isOn) == isOn) return;
  content_->takesTouches = isOn;

  // Also drops the completion of a fade still running, so reopening halfway through a close starts
  // from the current alpha.
  Tweens::Kill(*this);
  tween::Fade(*content_, isOn ? 1 : 0, kTransitionSeconds).Id(*this).RealTime().OnComplete([this] {
    content_->GetNode().SetActive(isOn_);
  });
  if (panel_) {
    tween::Scale(*panel_, isOn ? 1 : kHiddenScale, kTransitionSeconds)
        .Id(*this)
        .RealTime()
        .Easing(isOn ? Ease::OutBack : Ease::InQuad);
  }
  if (isOn) content_->GetNode().SetActive(true);
  OnToggled.Raise(isOn);
}

}  // namespace purrlo::engine
