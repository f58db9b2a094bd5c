/*
 * Fixes the width, icon and badge of a category tab; the caption is not set here.
 */
#include "screens/songs/category_tab_layout.h"

namespace purrlo::screens {

core::TabButton& BuildCategoryTab(Node& parent) {
  return kit::AddTab(parent, {.width = kCategoryTabWidth,
                              .icon = "ui/music",
                              .badge = core::NotificationType::SongCategory});
}

}  // namespace purrlo::screens
