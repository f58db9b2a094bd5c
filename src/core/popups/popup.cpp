#include "core/popups/popup.h"

#include "engine/motion/tweening.h"
#include "engine/scene/node.h"

namespace purrlo::core {

void Popup::Show(Callback onShown, Callback onClosed) {
  // A hide still under way ends now, with its callback, and the pop-up stays.
  disappearing_.Renew();
  RunPendingClosed();
  preAppearingEvent.Raise();
  GetNode().SetActive(true);
  showCallback_ = std::move(onShown);
  hideCallback_ = std::move(onClosed);
  BackPressHandler::AddListener(*this, *this);
  window_->SetOn(true);

  appearing_.Renew();
  tween::After(appearing_, kAppearSeconds, [this] {
    if (showCallback_) showCallback_();
    OnAppeared();
  }).RealTime();
}

void Popup::Hide() {
  Hide(hideCallback_);
}

void Popup::Hide(Callback onClosed) {
  BackPressHandler::RemoveListener(*this);
  window_->SetOn(false);
  if (!GetNode().IsActive()) {
    if (onClosed) onClosed();
    return;
  }
  // A show still under way runs its callback all the same: someone may be waiting for it.
  disappearing_.Renew();
  pendingClosed_.push_back(std::move(onClosed));
  tween::After(disappearing_, kDisappearSeconds, [this] { FinishHiding(); }).RealTime();
}

void Popup::FinishHiding() {
  RunPendingClosed();
  if (window_->IsOn()) return;  // One of them has shown it again.
  GetNode().SetActive(false);
  OnDisappeared();
}

void Popup::RunPendingClosed() {
  for (const Callback& closed : std::exchange(pendingClosed_, {})) {
    if (closed) closed();
  }
}

bool Popup::OnBackPress() {
  if (hideOnBackPress) Hide();
  return false;
}

void Popup::OnBackgroundClick() {
  if (hideOnBackPress) Hide();
}

bool Popup::IsVisible() const {
  return window_->IsOn() && GetNode().IsActive();
}

}  // namespace purrlo::core
