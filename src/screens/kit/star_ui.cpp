/*
 * Shows whether a star is earned. StarUI keeps two flags and lets ShowState pick a sprite from
 * both, while Zoom touches just the node's scale. Star switches between two nodes instead.
 */
#include "screens/kit/star_ui.h"

#include "engine/motion/tweening.h"

namespace purrlo::screens::kit {

StarUI::StarUI(Image& starImage, Sprites sprites, bool useNativeSize)
    : starImage_(starImage), sprites_(std::move(sprites)), useNativeSize_(useNativeSize) {}

void StarUI::SetActive(bool isActive) {
  isActive_ = isActive;
  ShowState();
}

void StarUI::SetSelected(bool isSelected) {
  isSelected_ = isSelected;
  // An active star has one picture either way, so the flag is just stored until SetActive(false)
  // draws it.
  if (!isActive_) ShowState();
}

void StarUI::ShowState() {
  Image* image = starImage_.Get();
  if (image == nullptr) return;
  if (isActive_) {
    image->sprite = sprites_.active;
  } else {
    image->sprite = isSelected_ ? sprites_.inActiveSelected : sprites_.inActiveUnselected;
  }
  if (useNativeSize_) image->SetNativeSize();
}

void StarUI::Zoom() {
  // A second zoom starts again from wherever the first one had got to.
  Tweens::Kill(*this);
  // Both targets come from originalScale_, not the current scale, so interrupted zooms can't add
  // up: 1 goes to 1.2 and back to 1.
  tween::Scale(GetNode(), originalScale_ * kZoomScale, kZoomSeconds)
      .Id(*this)
      .RealTime()
      .OnComplete(
          [this] { tween::Scale(GetNode(), originalScale_, kZoomSeconds).Id(*this).RealTime(); });
}

void Star::SetState(bool isActive) {
  isActive_ = isActive;
  if (Node* active = active_.Get()) active->SetActive(isActive);
  if (Node* inActive = inActive_.Get()) inActive->SetActive(!isActive);
}

}  // namespace purrlo::screens::kit
