/*
 * Keeps a tab's toggle and its look in step, whichever of the two ways it is selected. A tap comes
 * in through the toggle's event, while Select and UnSelect set the toggle quietly; both ways end
 * in ShowLook.
 */
#include "core/ui/tab_button.h"

#include "core/sound/sound_manager.h"
#include "core/ui/color_state.h"
#include "engine/motion/tweening.h"

namespace purrlo::core {

TabButton::TabButton(const Parts& parts)
    : notificationCount(parts.notificationCount),
      toggle_(parts.toggle),
      label_(parts.label),
      icon_(parts.icon),
      spriteStates_(parts.spriteStates) {}

void TabButton::OnStart() {
  toggle_->OnChanged.Listen(*this, [this](bool isOn) { OnToggleChanged(isOn); });
}

void TabButton::OnToggleChanged(bool isOn) {
  SoundManager::PlayClickSfx();
  // The toggle going off needs no answer here, as UnSelect changes the look itself.
  if (!isOn) return;
  onSelected.Raise(*this);
  ShowLook(true);
}

void TabButton::Select(bool invokeEvent) {
  if (invokeEvent) onSelected.Raise(*this);
  // Quietly, so that OnToggleChanged does not add a click sound and a second onSelected.
  toggle_->SetOnQuietly(true);
  ShowLook(true);
}

void TabButton::UnSelect() {
  toggle_->SetOnQuietly(false);
  ShowLook(false);
}

void TabButton::ShowLook(bool isSelected) {
  toggle_->isInteractable = !isSelected;
  for (const Ref<SpriteStates>& states : spriteStates_) {
    if (SpriteStates* shown = states.Get()) shown->SetState(isSelected);
  }
  Image* icon = icon_.Get();
  // Without an icon the label keeps its size as well.
  if (icon == nullptr) return;
  if (ColorState* colors = GetNode().Get<ColorState>()) {
    icon->color = colors->GetColor(isSelected);
    colors->SetColor(isSelected);
  }
  const float side = isSelected ? SIZE_IMAGE_SELECTED : SIZE_IMAGE_UNSELECTED;
  icon->GetNode().Rect().SetSize({side, side});
  TextStyle style = label_->Style();
  style.size = isSelected ? SIZE_TEXT_SELECTED : SIZE_TEXT_UNSELECTED;
  label_->SetStyle(style);
}

void TabButton::UpdateSize(float height) {
  const Vec2 size = GetNode().Rect().Size();
  if (size.y == height) return;
  // A resize still running is dropped first, or two tweens would pull at the height together.
  Tweens::Kill(Lifetime(*this));
  tween::Resize(GetNode(), {size.x, height}, kResizeSeconds).Id(Lifetime(*this));
}

void TabButton::SetLabelName(const std::string& name) {
  label_->SetText(name);
}

void TabButton::SetImage(const Sprite& sprite) {
  if (Image* icon = icon_.Get()) icon->sprite = sprite;
}

void TabButton::SetEnabled(bool isEnabled) {
  toggle_->isInteractable = isEnabled;
}

}  // namespace purrlo::core
