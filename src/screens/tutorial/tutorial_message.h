#pragma once

#include <functional>
#include <string>

#include "core/ui/animated_ui.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {

// A line of the tutorial song that comes up over the play and goes again, with its animation.
class TutorialMessage : public Component {
 public:
  using Callback = std::function<void()>;

  TutorialMessage(core::AnimatedUI& animation, services::LocalizedText& message)
      : animation(animation), message(message) {}

  // Shows the translation of `key`; `onShown`, if given, runs `appearDuration` real seconds later.
  void Show(const std::string& key, Callback onShown = {});
  // `onHidden`, if given, runs once it has gone.
  void Hide(Callback onHidden = {});
  // At once, with no animation.
  void SetHidden();

  // Real seconds.
  float appearDuration = 2;

 private:
  Ref<core::AnimatedUI> animation;
  Ref<services::LocalizedText> message;
};

}  // namespace purrlo::screens
