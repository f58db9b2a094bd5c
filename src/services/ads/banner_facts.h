#pragma once

#include <functional>

#include "engine/net/sntp.h"

namespace purrlo::services {

// The clock of the banner rules. Until app/ plugs in the network time that start-up anchors and
// the first launch that it recorded: the device's clock, and a first launch still to come.
struct BannerFacts {
  std::function<engine::SystemTime()> networkNow;
  std::function<engine::SystemTime()> firstOpen;
};

}  // namespace purrlo::services
