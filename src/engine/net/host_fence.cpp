/*
 * Gathers host names from the texts of a JSON file, at whatever depth, into the set that Admits
 * consults. They are taken from the same parsers that address.cpp offers for connecting, so
 * spelling and case agree on both sides.
 */
#include "engine/net/host_fence.h"

#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/net/address.h"
#include "engine/system/resources.h"

namespace purrlo::engine {
namespace {

PerRun<HostFence> fence;

void CollectHosts(const Json& json, std::set<std::string>& hosts) {
  if (json.is_structured()) {
    for (const Json& member : json) CollectHosts(member, hosts);
  } else if (json.is_string()) {
    const auto text = json.get<std::string>();
    if (const auto address = WebAddress::Parse(text)) hosts.insert(address->host);
    if (const auto server = ServerAddress::Parse(text)) hosts.insert(server->host);
  }
}

}  // namespace

HostFence& HostFence::Current() {
  return *fence;
}

HostFence HostFence::AroundHostsIn(const std::filesystem::path& file) {
  HostFence result;
  // An empty set differs from no set: it puts the fence up and admits nobody, while without it
  // each host would be admitted.
  std::set<std::string>& hosts = result.hosts_.emplace();
  if (!file.empty()) {
    Resources::ReadJsonFile(file, [&](const Json& json) { CollectHosts(json, hosts); });
  }
  return result;
}

}  // namespace purrlo::engine
