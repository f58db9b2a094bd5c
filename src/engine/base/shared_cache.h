#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

  // Every asset that someone still holds, in the order of their names.
  std::vector<std::shared_ptr<const Asset>> Held() const {
    std::vector<std::shared_ptr<const Asset>> held;
    for (const auto& [name, known] : assets_) {
      if (std::shared_ptr<const Asset> asset = known.lock()) held.push_back(std::move(asset));
    }
    return held;
  }

  bool Holds(std::string_view name) const {
    const auto known = assets_.find(name);
    return known != assets_.end() && !known->second.expired();
  }

 private:
  std::map<std::string, std::weak_ptr<const Asset>, std::less<>> assets_;
};

}  // namespace purrlo::engine
