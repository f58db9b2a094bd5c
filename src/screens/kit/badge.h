#pragma once

#include "core/badges/notification_count.h"
#include "engine/scene/node.h"

namespace purrlo::screens::kit {

// A red round badge with a white number, on the top right corner of `parent`, that counts what
// waits of its kind.
core::NotificationCount& BuildBadge(Node& parent, core::NotificationType type,
                                    bool showNumber = true);

}  // namespace purrlo::screens::kit
