/*
 * Decides from a child's visibility and the admin mode whether it shows.
 */
#include "screens/settings/setting_item.h"

namespace purrlo::screens {

bool IsVisibleFor(AdvancedVisibility visibility, bool isAdminMode) {
  switch (visibility) {
    case AdvancedVisibility::AlwaysVisible:
      return true;
    case AdvancedVisibility::ShowOnAdvanced:
      return isAdminMode;
    case AdvancedVisibility::HideOnAdvanced:
      return !isAdminMode;
    case AdvancedVisibility::AlwaysHidden:
      return false;
  }
  // Reached only by a number outside the enum, which stays hidden.
  return false;
}

}  // namespace purrlo::screens
