/*
 * Fills the texts and progress of the download pop-up, holds off the translation of its title from
 * the time it is shown until it has disappeared, and keeps the closing callback between Show and
 * Hide.
 */
#include "services/localization/download_popup_general.h"

#include <fmt/format.h>

#include "engine/ui/layout.h"

namespace purrlo::services {

void DownloadPopupGeneral::SetData(const std::string& title, const std::string& message) {
  if (!title.empty()) {
    parts_.localizedPopupTitle.Text().SetText(title);
    // Or showing it would translate it away.
    parts_.localizedPopupTitle.SetIgnoreUpdateTranslation(true);
  }
  parts_.message.SetText(message);
  parts_.messageRow.SetActive(!message.empty());
  SetProgress(0);
  Arranger::ArrangeNow(parts_.popupRect);
}

void DownloadPopupGeneral::SetProgress(float progress) {
  // The cast drops the fraction, so a share of 0.999 reads 99% and the text does not reach 100%
  // early.
  parts_.percentageText.SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
  parts_.percentageCircle.fill = progress;
}

void DownloadPopupGeneral::Show(Callback onShown, Callback onClosed) {
  onClosed_ = std::move(onClosed);
  MessagePopup::Show(
      [this, onShown = std::move(onShown)] {
        if (onShown) onShown();
        parts_.localizedPopupTitle.SetIgnoreUpdateTranslation(true);
      },
      {});
}

void DownloadPopupGeneral::Hide() {
  // The exchange empties the member, so a second Hide hands on no callback.
  Popup::Hide(std::exchange(onClosed_, {}));
}

// However it was closed.
void DownloadPopupGeneral::OnDisappeared() {
  parts_.localizedPopupTitle.SetIgnoreUpdateTranslation(false);
  MessagePopup::OnDisappeared();
}

}  // namespace purrlo::services
