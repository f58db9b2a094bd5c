#pragma once

#include "core/controls/button_base.h"
#include "engine/scene/node.h"

namespace purrlo::devtools {

// Four buttons that try the banner-aware layouts and the change of language without an
// advertising network and without the settings screen.
class TestCanvas : public Component {
 public:
  struct Buttons {
    core::ButtonBase& showBannerBtn;
    core::ButtonBase& hideBannerBtn;
    core::ButtonBase& eng;
    core::ButtonBase& vi;
  };

  explicit TestCanvas(Buttons buttons) : buttons_(buttons) {}

 private:
  // Bound once, for as long as the canvas lives, to the services registered by then.
  void OnStart() override;

  Buttons buttons_;
};

}  // namespace purrlo::devtools
