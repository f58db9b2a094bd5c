#pragma once

#include <string>
#include <string_view>

#include "core/controls/button_extended.h"
#include "core/popups/popup.h"
#include "engine/ui/text_field.h"

namespace purrlo::screens {

// What a player who gave fewer than five stars would tell us. The text is kept nowhere: it is only
// read for the developers' commands, which work only beside the admin code.
class FeebackPopup : public core::Popup {
 public:
  enum class Command {
    adminOn = 0,
    adminOff = 1,
    addCoin10k = 2,
    addCoin50k = 3,
    addStar10 = 4,
    addStar50 = 5,
    removeStar10 = 6,
    removeStar50 = 7,
  };

  struct Parts {
    TextField& inputField;
    core::ButtonExtended& btnSend;
  };

  FeebackPopup(Window& window, Parts parts);

  void OnTextChanged(const std::string& text);
  void SendFeedback();
  // True when a command ran. At most one runs: the first of the list that the text holds.
  bool CheckSecretCommand(std::string_view input);

 protected:
  void OnAppeared() override;
  void OnDisappeared() override;

 private:
  void OnCreate() override;
  void ClearInput();
  static void Run(Command command);

  Ref<TextField> inputField_;
  Ref<core::ButtonExtended> btnSend_;
};

}  // namespace purrlo::screens
