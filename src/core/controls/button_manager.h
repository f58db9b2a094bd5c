#pragma once

#include <vector>

#include "core/controls/button_base.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Groups the buttons of one screen and lets through one click of the group in half a second, so
// that two buttons pressed together do not both act.
class ButtonManager : public Component {
 public:
  static constexpr float kTimeToResetClick = 0.5f;

  explicit ButtonManager(std::vector<ButtonBase*> buttons)
      : buttons_(buttons.begin(), buttons.end()) {}

  Event<ButtonID> OnButtonClicked;

  // A click from outside the group, such as a row of a list. False while the group is locked.
  bool PublicButtonClicked(ButtonID id);
  // Screens call it as they show, since a lock whose routine was cut short by hiding stays.
  void ResetClicks();
  void Add(ButtonBase& button);

 private:
  void OnActivate() override;
  bool Accept(ButtonID id);
  static Routine Unlock(Ref<ButtonManager> manager);

  std::vector<Ref<ButtonBase>> buttons_;
  bool isButtonClicked_ = false;
  bool isSubscribed_ = false;
};

}  // namespace purrlo::core
