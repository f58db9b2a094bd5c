#include "services/localization/update_file_text.h"

#include "services/localization/localization_manager.h"

namespace purrlo::services {

void UpdateFileText::OnActivate() {
  Follow(LocalizationManager::OnLoadingFontWithoutPopupStart, [this] { EnableText(); });
  Follow(LocalizationManager::OnLoadingFontWithoutPopupEnd, [this] { DisableText(); });
}

// A fetch that began while an earlier one was waiting waits for its own three seconds.
void UpdateFileText::EnableText() {
  textEnabled_ = true;
  showing_.Stop();
  showing_ = StartRoutine(ShowLater(*this));
}

void UpdateFileText::DisableText() {
  textEnabled_ = false;
  if (text_) text_->SetActive(false);
}

Routine UpdateFileText::ShowLater(Ref<UpdateFileText> self) {
  co_await RealSeconds(EnableTextDelay);
  if (self->textEnabled_ && self->text_) self->text_->SetActive(true);
}

}  // namespace purrlo::services
