#pragma once

#include <string>

#include "core/badges/notification_type.h"
#include "core/ui/tab_button.h"
#include "engine/scene/node.h"

namespace purrlo::screens::kit {

// Design pixels. How far a tab reaches down over the rim of the sheet below it.
constexpr float kTabOverlap = 8;

struct TabLook {
  float width = 420;
  // Empty for a tab whose name the screen sets.
  std::string textKey;
  // Empty for a tab of words alone.
  std::string icon;
  core::NotificationType badge = core::NotificationType::SongCategory;
};

// One tab of a row over a paper sheet, as the shop of the style frames has them: lilac with an
// ink line at its foot, or paper and open into the sheet below while chosen; an icon if it has
// one, its name, and a badge that counts what is new behind it.
core::TabButton& AddTab(Node& parent, const TabLook& look);

}  // namespace purrlo::screens::kit
