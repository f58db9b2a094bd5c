#pragma once

#include "core/controls/button_extended.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// The button that collects the fifth day: it wears a paw and meows when the day gives a cat, and
// wears a coin and jingles when it gives coins.
class ButtonCollectSpecialReward : public Component {
 public:
  struct Parts {
    Node& iconMeow;
    Node& iconCoin;
    core::ButtonExtended& button;
    AudioClip soundCat;
    AudioClip soundCoin;
  };

  explicit ButtonCollectSpecialReward(const Parts& parts);

  void ShowIconMeow(bool isShowIconMeow);

  core::ButtonExtended& Button() const { return *button_; }
  bool IsShowingMeow() const { return isShowingMeow_; }

 private:
  Ref<Node> iconMeow_;
  Ref<Node> iconCoin_;
  Ref<core::ButtonExtended> button_;
  AudioClip soundCat_;
  AudioClip soundCoin_;
  bool isShowingMeow_ = true;
};

}  // namespace purrlo::screens
