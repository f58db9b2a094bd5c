#pragma once

#include <string>
#include <string_view>

namespace purrlo::engine {

// Small texts that outlast a reset of the preferences. Each is a file in the data folder that only
// the player's account can read. They are not encrypted, so this is no place for a password.
class Keychain {
 public:
  // Empty when there is none.
  static std::string Get(std::string_view key);
  // Both take effect at once, and log a failure.
  static void Set(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
};

}  // namespace purrlo::engine
