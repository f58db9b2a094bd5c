/*
 * Moves the HUD's elements together under one flag, which Show sets and both ways of hiding clear,
 * while the group's alpha, set on creation, decides whether they are seen at all.
 */
#include "screens/hud/gameplay_ui.h"

#include "core/settings/setting_manager.h"

namespace purrlo::screens {

GameplayUI::GameplayUI(const Parts& parts) : group(parts.group), scoreText(parts.scoreText) {
  for (core::AnimatedUI* element : parts.gameplayUI) gameplayUI.emplace_back(*element);
}

void GameplayUI::OnCreate() {
  const bool isShown = core::SettingManager::GetBool(core::SettingName::ShowGameUI);
  if (group) group->SetAlpha(isShown ? 1 : 0);
}

void GameplayUI::Show(bool /*isSettingOn*/) {
  if (appeared) return;
  appeared = true;
  // Read before the elements appear, so that an old score does not come in with them.
  if (scoreText) scoreText->ForceRead();
  for (const Ref<core::AnimatedUI>& element : gameplayUI) {
    if (element) element->Appear();
  }
}

void GameplayUI::Hide() {
  for (const Ref<core::AnimatedUI>& element : gameplayUI) {
    if (element) element->Disappear();
  }
  appeared = false;
}

void GameplayUI::SetDisappear() {
  for (const Ref<core::AnimatedUI>& element : gameplayUI) {
    if (element) element->SetDisappear();
  }
  appeared = false;
}

}  // namespace purrlo::screens
