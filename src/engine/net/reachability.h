#pragma once

#include <string>
#include <vector>

#include "engine/system/device.h"

namespace purrlo::engine {

// One address of one network interface.
struct NetworkLink {
  // As a number, such as "192.168.1.7" or "fe80::1".
  std::string address;
  // Switched on, with a cable in it or a station to talk to.
  bool isRunning = false;
  // The kernel's word for the kind of device, such as "wlan" or "wwan". Plain Ethernet has none.
  std::string kind;
};

std::vector<NetworkLink> ListNetworkLinks();
Reachability ReachabilityThrough(const std::vector<NetworkLink>& links);

// Sets Device::Current().reachability to what the real device has, and keeps it so for this run.
// It sends nothing to find out.
void WatchReachability();

}  // namespace purrlo::engine
