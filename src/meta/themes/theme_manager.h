#pragma once

#include <string_view>
#include <vector>

#include "meta/themes/theme_item_data.h"

namespace purrlo::meta {

// The rooms that the player can play in front of: the catalogue, the one in use and which are
// owned. A room is owned once it has been unlocked, as a floor's reward or on the theme page;
// being free is not enough.
class ThemeManager {
 public:
  static constexpr std::string_view CURRENT_THEME = "currentTheme";
  static constexpr std::string_view THEME_UNLOCK = "itemUnlocked.";

  static void Initialize();
  static bool IsInitialized();

  static std::vector<ThemeItemData>& ListThemeData();
  // Null only when there is no catalogue.
  static ThemeItemData* CurrentTheme();
  // Also the setting `Theme`, and stored at once.
  static void SetCurrentTheme(const ThemeItemData& theme);

  // The themes on offer, in catalogue order.
  static std::vector<ThemeItemData*> GetListThemeItemData();
  // Null for a room without a record.
  static ThemeItemData* GetThemeItemData(BackgroundTheme theme);
  static void UnlockTheme(BackgroundTheme theme);
  static bool IsThemeUnlocked(BackgroundTheme theme);
  // The themes whose badge dot is due, offered or not.
  static int CountNotificationTheme();
};

}  // namespace purrlo::meta
