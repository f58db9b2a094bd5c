#pragma once

#include "engine/base/event.h"
#include "meta/themes/background_theme.h"

namespace purrlo::meta {

// What the theme screen tells the scene behind it. The screen stands on a higher floor and
// raises these as its own (ThemeScreen::OnThemeOpen ...). The cats stage for it as for the shop.
struct ThemeScreenEvents {
  static inline Event<> OnThemeOpen;
  static inline Event<> OnThemeClose;
  // A theme was tapped: the room shows it, or the stored theme when the flag is set.
  static inline Event<bool, BackgroundTheme> OnThemSelected;
  // The theme page shows.
  static inline Event<> OnThemeIndexChanged;
};

}  // namespace purrlo::meta
