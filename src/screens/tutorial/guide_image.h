#pragma once

#include "core/tutorial/tutorial_steps.h"
#include "core/ui/animated_ui.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// An illustration that stands beside one introduction while it is on screen. Its tweens are known
// by its animation, so they go with it.
class GuideImage : public Component {
 public:
  GuideImage(core::TutorialID id, core::AnimatedUI& animatedUI) : id(id), animatedUI(animatedUI) {}

  void Show();
  void Hide();
  // A tap on the illustration puts it away.
  void OnClick() { Hide(); }
  // At once, before the overlay first shows.
  void SetHidden();

  core::TutorialID id;

 private:
  Ref<core::AnimatedUI> animatedUI;
};

}  // namespace purrlo::screens
