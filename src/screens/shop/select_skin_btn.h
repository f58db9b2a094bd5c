#pragma once

#include <functional>

#include "core/controls/button_base.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::screens {

// The way into the skin picker: a tap asks the game for the state of picking skins and, once the
// game is in it, opens the picker and puts this button away.
class SelectSkinBtn : public Component {
 public:
  struct Parts {
    core::ButtonBase& btn;
    // Turns the picker on with both its panels.
    std::function<void()> openPanels;
    // The opener's own window.
    Node& thisBtn;
  };

  explicit SelectSkinBtn(Parts parts)
      : btn_(parts.btn), openPanels_(std::move(parts.openPanels)), thisBtn_(parts.thisBtn) {}

  void OnClicked();

 private:
  void OnStart() override;

  Ref<core::ButtonBase> btn_;
  std::function<void()> openPanels_;
  Ref<Node> thisBtn_;
};

}  // namespace purrlo::screens
