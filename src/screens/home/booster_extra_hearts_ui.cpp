/*
 * Shows the extra-hearts button as offered or taken, and keeps one flag in Preferences that
 * records the first taking. The parts are checked before use, so an empty one is skipped. The flag
 * and the badge are separate: ShowOffered can put the offer back while the flag stays at 1.
 */
#include "screens/home/booster_extra_hearts_ui.h"

#include "engine/scene/node.h"
#include "engine/storage/preferences.h"

namespace purrlo::screens {
namespace {

constexpr bool kOffered = false;
constexpr bool kTaken = true;

}  // namespace

BoosterExtraHeartsUI::BoosterExtraHeartsUI(const Parts& parts)
    : _spriteStates(parts.spriteStates),
      _button(parts.button),
      _image(parts.image),
      _rim(parts.rim),
      _animator(parts.animator) {}

void BoosterExtraHeartsUI::Show() {
  if (_image) _image->SetEnabled(true);
  if (_rim) _rim->SetEnabled(true);
  if (_animator) AnimatorObject().SetActive(true);
  ShowOffered();
}

// A face that is not drawn must not take taps either: a tap there would start a video.
void BoosterExtraHeartsUI::Hide() {
  if (_image) _image->SetEnabled(false);
  if (_rim) _rim->SetEnabled(false);
  if (_animator) AnimatorObject().SetActive(false);
  if (_button) _button->SetInteractable(false);
}

void BoosterExtraHeartsUI::OnExtraHeartsShow() {
  ShowOffered();
}

// The pulse is not stopped here; SetStateAnimator has to run afterwards to read the new flag.
void BoosterExtraHeartsUI::OnExtraHeartsActivated() {
  Preferences::SetInt(EXTRA_HEART_CLICK, 1);
  Preferences::Save();
  if (_spriteStates) _spriteStates->SetState(kTaken);
  if (_button) _button->SetEnabled(false);
}

void BoosterExtraHeartsUI::SetStateAnimator() {
  if (!_animator) return;
  // An unset flag reads as 0, so a new player sees the pulse.
  const bool isCalling = Preferences::GetInt(EXTRA_HEART_CLICK, 0) != 1;
  _animator->SetEnabled(isCalling);
  // Back at rest, rather than frozen mid-pulse.
  if (!isCalling) _animator->Reset();
}

void BoosterExtraHeartsUI::ShowOffered() {
  if (_spriteStates) _spriteStates->SetState(kOffered);
  if (_button) _button->SetEnabled(true);
}

}  // namespace purrlo::screens
