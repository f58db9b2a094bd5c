/*
 * Raises OnChanged only on a real change, once state and mark already agree.
 */
#include "engine/ui/toggle.h"

namespace purrlo::engine {

void Toggle::SetOn(bool isOn) {
  if (isOn == isOn_) return;
  SetOnQuietly(isOn);
  OnChanged.Raise(isOn);
}

void Toggle::SetOnQuietly(bool isOn) {
  isOn_ = isOn;
  if (mark_) mark_->SetActive(isOn);
}

}  // namespace purrlo::engine
