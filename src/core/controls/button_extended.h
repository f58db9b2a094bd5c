#pragma once

#include <vector>

#include "core/controls/button_base.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// The game's ordinary button. After each click it takes no taps for a moment, and it can show
// some nodes while it is enabled and others while it is not.
class ButtonExtended : public ButtonBase {
 public:
  struct States {
    std::vector<Node*> onEnabledObjects;
    std::vector<Node*> onDisabledObjects;
  };

  ButtonExtended(Options options, States states = {})
      : ButtonBase(std::move(options)), states_(std::move(states)) {}

  // Also switches the nodes of the two states.
  void SetEnabled(bool isEnabled) override;
  // Whether it takes taps; setting it leaves the nodes of the two states alone.
  bool Interactable() const { return isInteractable; }
  void SetInteractable(bool interactable);

 private:
  void OnTap(const Pointer&) override;
  static Routine Restore(Ref<ButtonExtended> button, float seconds);

  States states_;
};

}  // namespace purrlo::core
