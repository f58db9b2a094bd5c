#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace purrlo::engine {

// Which hosts a run may contact, or even look up. A player's run has no fence. A scripted one is
// fenced in, so that no address in the packaged settings or in a song list can lead it outside.
class HostFence {
 public:
  static HostFence& Current();

  // Admits the hosts that a JSON file names in any of its texts, as a URL or as "host[:port]", and
  // none at all when the path is empty. Throws AssetError.
  static HostFence AroundHostsIn(const std::filesystem::path& file);

  bool IsUp() const { return hosts_.has_value(); }
  bool Admits(const std::string& host) const { return !hosts_ || hosts_->contains(host); }

 private:
  std::optional<std::set<std::string>> hosts_;
};

}  // namespace purrlo::engine
