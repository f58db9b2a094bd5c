#pragma once

#include <string>
#include <vector>

#include "core/popups/popup.h"
#include "core/popups/text_face.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// The pop-up of notices, errors and questions. A question has a confirm and a cancel button.
class NoticePopup : public Popup {
 public:
  struct Parts {
    TextFace& title;
    TextFace& message;
    // Shown for an ordinary notice, and for an error.
    std::vector<Node*> positive;
    std::vector<Node*> negative;
  };

  NoticePopup(Window& window, const Parts& parts) : Popup(window), parts_(parts) {}

  void SetData(const std::string& titleKey, const std::string& messageKey, bool isError);
  void SetDataWithoutTranslation(const std::string& title, const std::string& message,
                                 bool isError);
  void SetConfirmCallback(Callback onConfirm) { onConfirm_ = std::move(onConfirm); }
  // Closes it and then runs the confirm callback, and not the one given to Show.
  void OnConfirm();
  // Closes it and runs the callback given to Show.
  void OnCancel();

 private:
  void ShowLook(bool isError);

  Parts parts_;
  Callback onConfirm_;
};

}  // namespace purrlo::core
