/*
 * Requests only schedule a measurement; a frame later Fit adds the margin to the label's width,
 * bounds the sum and writes it to the button. The label's fitter and its automatic type size
 * exclude each other: SetAutoSize switches one on as it switches the other off. Fit sets
 * `isUpdated` last, so a request stopped while waiting still counts as open.
 */
#include "core/ui/flexible_size_ui.h"

#include <algorithm>
#include <cmath>

namespace purrlo::core {
namespace {

// Changes this small are not worth a new layout.
constexpr float kLeastChange = 1;

}  // namespace

FlexibleSizeUI::FlexibleSizeUI(Node& modifier, const Sizes& sizes)
    : minSize(sizes.minSize),
      maxSize(sizes.maxSize),
      margin(sizes.margin),
      modifier_(modifier),
      modifierText_(modifier.Get<Label>()),
      modifierFitter_(modifier.Get<FitToContent>()) {}

void FlexibleSizeUI::OnCreate() {
  currentSize_ = GetNode().Rect().Size().x;
  if (Label* text = modifierText_.Get()) originalFontSize_ = text->Style().size;
}

void FlexibleSizeUI::OnActivate() {
  if (!updateOnStart) return;
  SetAutoSize(false);
  isUpdated = false;
  Measure();
}

void FlexibleSizeUI::ForceUpdate() {
  isUpdated = false;
  GetNode().SetActive(true);
  Measure();
}

void FlexibleSizeUI::UpdateSize() {
  if (GetNode().IsActiveSelf()) {
    Measure();
  } else {
    updateOnStart = true;
  }
}

void FlexibleSizeUI::CheckUpdate() {
  if (isUpdated) return;
  GetNode().SetActive(true);
  if (GetNode().IsActive()) Measure();
}

void FlexibleSizeUI::SetAutoSize(bool enabled) {
  Label* text = modifierText_.Get();
  FitToContent* fitter = modifierFitter_.Get();
  if (text == nullptr || fitter == nullptr) return;
  fitter->SetEnabled(!enabled);
  TextStyle style = text->Style();
  style.minSize = enabled ? autoSizeMinFontSize : 0;
  if (!enabled) style.size = originalFontSize_;
  text->SetStyle(style);
}

void FlexibleSizeUI::SetSize(float size) {
  currentSize_ = size;
  GetNode().Rect().SetWidth(size);
}

void FlexibleSizeUI::Measure() {
  // One measurement at a time: the latest request stands.
  measuring_.Stop();
  measuring_ = StartRoutine(MeasureNextFrame(*this));
}

// Holds a Ref, not `this`, because the component may be destroyed during the wait.
Routine FlexibleSizeUI::MeasureNextFrame(Ref<FlexibleSizeUI> flexible) {
  co_await NextFrame();
  if (FlexibleSizeUI* alive = flexible.Get()) alive->Fit();
}

void FlexibleSizeUI::Fit() {
  float width = modifier_->Rect().Size().x + margin;
  // With a margin of 80 and a `maxSize` of 500, a label of 460 asks for 540: it is narrowed to 420
  // and the button gets 500. The fitter goes off first, or it would widen the label again.
  if (width > maxSize) {
    SetAutoSize(true);
    modifier_->Rect().SetWidth(maxSize - margin);
  }
  // `minSize` must not exceed `maxSize`, or std::clamp is undefined.
  width = std::clamp(width, minSize, maxSize);
  if (std::abs(width - currentSize_) > kLeastChange) SetSize(width);
  isUpdated = true;
}

}  // namespace purrlo::core
