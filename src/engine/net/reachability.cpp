/*
 * Judges how the device is connected from the addresses of its network interfaces, and stores the
 * verdict in the current Device. The first look happens at once on the caller's thread. After that
 * a routine starts a look on another thread every two seconds, checks once a frame whether it has
 * ended, and writes the result itself, so the looking thread never touches the Device.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <fstream>
#include <future>
#include <memory>

#include "engine/base/per_run.h"
#include "engine/scene/routine.h"

namespace purrlo::engine {
namespace {

constexpr double kSecondsBetweenLooks = 2;

// Empty for an address that is not an internet address.
std::string AddressText(const sockaddr* address) {
  char text[NI_MAXHOST];
  // An interface may be listed without an address, so null is ruled out before the family is read.
  const bool isInternet =
      address != nullptr && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
  if (!isInternet) return {};
  const socklen_t size = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  return getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0 ? text : "";
}

// A line "DEVTYPE=wwan" gives "wwan". The text is empty when the file cannot be opened or has no
// such line.
std::string KindOf(const std::string& interface) {
  constexpr std::string_view kKey = "DEVTYPE=";
  std::ifstream facts("/sys/class/net/" + interface + "/uevent");
  for (std::string line; std::getline(facts, line);) {
    if (line.starts_with(kKey)) return line.substr(kKey.size());
  }
  return {};
}

// Not loopback, and not the kind of address that an interface gives itself when no network does.
bool LeadsOut(const std::string& address) {
  return !address.starts_with("127.") && address != "::1" && !address.starts_with("169.254.") &&
         !address.starts_with("fe80:");
}

Reachability Look() {
  return ReachabilityThrough(ListNetworkLinks());
}

// On a thread, because the kernel keeps the list locked while a driver brings a link up.
Routine KeepLooking() {
  while (true) {
    co_await RealSeconds(kSecondsBetweenLooks);
    std::future<Reachability> look = std::async(std::launch::async, Look);
    // A wait of zero seconds only asks. Calling get() before the look is ready would hold up the
    // frame.
    while (look.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      co_await NextFrame();
    }
    Device::Current().reachability = look.get();
  }
}

}  // namespace

std::vector<NetworkLink> ListNetworkLinks() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);

  std::vector<NetworkLink> links;
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    const std::string address = AddressText(entry->ifa_addr);
    if (address.empty()) continue;
    links.push_back({address, (entry->ifa_flags & IFF_RUNNING) != 0, KindOf(entry->ifa_name)});
  }
  return links;
}

Reachability ReachabilityThrough(const std::vector<NetworkLink>& links) {
  Reachability best = Reachability::None;
  for (const NetworkLink& link : links) {
    if (!link.isRunning || !LeadsOut(link.address)) continue;
    if (link.kind != "wwan") return Reachability::LocalNetwork;
    best = Reachability::MobileData;
  }
  return best;
}

void WatchReachability() {
  Device::Current().reachability = Look();
  Routines::Start(ThisRun(), KeepLooking());
}

}  // namespace purrlo::engine
