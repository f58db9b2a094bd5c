#pragma once

#include <functional>
#include <string>

#include "engine/base/lifetime.h"

namespace purrlo::engine {

// What a device is known by. A desktop has no such names to give, so they are drawn at random at
// first use and kept in the keychain: they say nothing of the machine or of the player.
class Identifiers {
 public:
  using Callback = std::function<void(const std::string&)>;

  // Calls back once, in a later frame, unless `owner` has ended.
  static void RequestAdvertisingId(Lifetime owner, Callback done);
  static std::string DeviceId();

  // A random UUID in lower case. It does not come from the game's seed, which players may share.
  static std::string NewUuid();
};

}  // namespace purrlo::engine
