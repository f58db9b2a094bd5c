#pragma once

#include <string>

#include "core/popups/message_popups.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/localization/localized_popup_download_general.h"
#include "services/localization/progress_face.h"

namespace purrlo::services {

// The pop-up of a download that is not a song's, such as a language's fonts: a title, a message,
// and the share fetched, as a percentage and a filling circle. While it is up its title keeps its
// text through changes of language.
class DownloadPopupGeneral : public core::MessagePopup, public ProgressFace {
 public:
  struct Parts {
    LocalizedPopupDownloadGeneral& localizedPopupTitle;
    Label& message;
    // The row that holds the message, hidden with it.
    Node& messageRow;
    Label& percentageText;
    Image& percentageCircle;
    // What is laid out again to fit the texts.
    Node& popupRect;
  };

  DownloadPopupGeneral(Window& window, const Parts& parts) : MessagePopup(window), parts_(parts) {}

  void SetData(const std::string& title, const std::string& message) override;
  // From 0 to 1.
  void SetProgress(float progress) override;
  void Show(Callback onShown, Callback onClosed) override;
  // Runs the `onClosed` of Show once, when it has gone.
  void Hide() override;

 protected:
  void OnDisappeared() override;

 private:
  Parts parts_;
  Callback onClosed_;
};

}  // namespace purrlo::services
