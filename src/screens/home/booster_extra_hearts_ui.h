#pragma once

#include "core/controls/button_extended.h"
#include "core/ui/sprite_states.h"
#include "engine/base/ref.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace purrlo::screens {

// The home screen's offer of the extra hearts: a button whose video badge turns into a tick once
// they are taken. Until the player has taken them once, it pulses for attention.
class BoosterExtraHeartsUI : public Component {
 public:
  // Set to 1 when the player first takes the booster.
  static constexpr const char* EXTRA_HEART_CLICK = "extraHearts.click";

  struct Parts {
    // On the badge: its inactive picture offers, its active one says taken.
    core::SpriteStates& spriteStates;
    core::ButtonExtended& button;
    // The button's face, with its rim.
    Image& image;
    Image& rim;
    Animator& animator;
  };

  explicit BoosterExtraHeartsUI(const Parts& parts);

  void Show();
  // Out of sight, and untouchable.
  void Hide();
  // Offered.
  void OnExtraHeartsShow();
  // Taken, for good as far as the attention goes.
  void OnExtraHeartsActivated();
  // Pulses exactly while the booster has never been taken.
  void SetStateAnimator();

 private:
  void ShowOffered();
  Node& AnimatorObject() const { return _animator->GetNode(); }

  Ref<core::SpriteStates> _spriteStates;
  Ref<core::ButtonExtended> _button;
  Ref<Image> _image;
  Ref<Image> _rim;
  Ref<Animator> _animator;
};

}  // namespace purrlo::screens
