#pragma once

#include <vector>

#include "core/controls/button_base.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace purrlo::core {

// Groups the buttons of one screen and lets through one click of the group in half a second, so
// that two buttons pressed together do not both act.
class ButtonManager : public Component {
 public:
  static constexpr float kTimeToResetClick = 0.5f;
  static constexpr const char* kLogIdentifier = "Button Manager";

  explicit ButtonManager(std::vector<ButtonBase*> buttons)
      : buttons_(buttons.begin(), buttons.end()) {}

  Event<ButtonID> OnButtonClicked;

  // A click from outside the group, such as a row of a list. False while the group is locked.
  bool PublicButtonClicked(ButtonID id);
  // Screens call it as they show, since a lock whose routine was cut short by hiding stays.
  void ResetClicks();
  void Add(ButtonBase& button);
  // The transition sound of the ids that open and close the shop, the themes and the tower.
  static void PlayButtonSound(ButtonID id);
  // Whether the button of that id plays the sound of the screen it opens or closes.
  static bool HasScreenSound(ButtonID id);

 private:
  void OnActivate() override;
  bool Accept(ButtonID id);
  static Routine Unlock(Ref<ButtonManager> manager);

  std::vector<Ref<ButtonBase>> buttons_;
  bool isButtonClicked_ = false;
  bool isSubscribed_ = false;
};

}  // namespace purrlo::core
