#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace purrlo::engine {

// Lets all users of an asset share one copy, without keeping it after the last has let go.
template <typename Asset>
class SharedCache {
 public:
  template <typename Load>
  std::shared_ptr<const Asset> Get(std::string_view name, Load load) {
    std::weak_ptr<const Asset>& known = assets_[std::string(name)];
    std::shared_ptr<const Asset> asset = known.lock();
    if (!asset) {
      asset = load();
      known = asset;
    }
    return asset;
  }

  bool Holds(std::string_view name) const {
    const auto known = assets_.find(name);
    return known != assets_.end() && !known->second.expired();
  }

 private:
  std::map<std::string, std::weak_ptr<const Asset>, std::less<>> assets_;
};

}  // namespace purrlo::engine
