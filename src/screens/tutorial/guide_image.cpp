/*
 * Passes showing and hiding on to the illustration's animation, and does nothing when there is
 * none.
 */
#include "screens/tutorial/guide_image.h"

namespace purrlo::screens {

void GuideImage::Show() {
  if (animatedUI) animatedUI->Appear();
}

void GuideImage::Hide() {
  if (animatedUI) animatedUI->Disappear();
}

void GuideImage::SetHidden() {
  if (animatedUI) animatedUI->SetDisappear();
}

}  // namespace purrlo::screens
