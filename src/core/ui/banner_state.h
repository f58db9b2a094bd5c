#pragma once

#include "engine/base/event.h"

namespace purrlo::core {

// What the interface knows of the banner advertisement at the top of the screen. Advertising
// tells it; the layouts that make room for the banner follow it.
class BannerState {
 public:
  // Each time the banner is shown or hidden, with whether it shows.
  static inline Event<bool> OnChanged;

  static bool IsShown();
  // How far interface at the top moves down while the banner shows, in canvas units; 0 until
  // advertising has worked it out.
  static float ExtraTopOffset();

  // For advertising.
  static void SetShown(bool isShown);
  static void SetExtraTopOffset(float offset);
};

}  // namespace purrlo::core
