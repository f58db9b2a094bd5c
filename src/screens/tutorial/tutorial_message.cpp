/*
 * Plays one translated line at a time through its animation, running the optional callbacks after
 * a delay or once the line has gone.
 */
#include "screens/tutorial/tutorial_message.h"

#include "engine/motion/tweening.h"

namespace purrlo::screens {

void TutorialMessage::Show(const std::string& key, Callback onShown) {
  if (message) message->ChangeTranslationKey(key, false);
  if (animation) {
    // A new line pops up as the first did.
    animation->SetDisappear();
    animation->Appear();
  }
  // The delay counts from this call, not from the end of the animation.
  if (onShown) tween::After(*this, appearDuration, std::move(onShown)).RealTime();
}

void TutorialMessage::Hide(Callback onHidden) {
  if (animation) {
    animation->Disappear(std::move(onHidden));
  } else if (onHidden) {
    onHidden();
  }
}

void TutorialMessage::SetHidden() {
  if (animation) animation->SetDisappear();
}

}  // namespace purrlo::screens
