/*
 * Fills one reusable pop-up with a title, a message and the look of a notice or an error, and
 * closes it from its two buttons. Both button handlers go through Hide, so their callback waits
 * for the closing animation.
 */
#include "core/popups/notice_popup.h"

#include "core/game_system.h"
#include "core/sound/sound_manager.h"

namespace purrlo::core {

void NoticePopup::SetData(const std::string& titleKey, const std::string& messageKey,
                          bool isError) {
  parts_.title.ShowKey(titleKey);
  parts_.message.ShowKey(messageKey);
  ShowLook(isError);
}

void NoticePopup::SetDataWithoutTranslation(const std::string& title, const std::string& message,
                                            bool isError) {
  GameSystem::Log(GetNode().Name() + " set text localized", LogLevel::Debug);
  parts_.title.ShowText(title);
  parts_.message.ShowText(message);
  ShowLook(isError);
}

void NoticePopup::ShowLook(bool isError) {
  // Both groups are set on each call, so a pop-up that last showed an error loses that look.
  for (Node* node : parts_.negative) node->SetActive(isError);
  for (Node* node : parts_.positive) node->SetActive(!isError);
}

void NoticePopup::OnConfirm() {
  SoundManager::PlayClickSfx();
  // Passes a copy, so the callback stays set until SetConfirmCallback replaces it.
  Hide(onConfirm_);
}

void NoticePopup::OnCancel() {
  SoundManager::PlayClickSfx();
  Hide();
}

}  // namespace purrlo::core
