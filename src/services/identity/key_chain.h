#pragma once

#include <string>
#include <string_view>

namespace purrlo::services {

// The device's keychain, where the game keeps the one identifier of its own that must outlast a
// new installation. Only iOS offers one for it; elsewhere each call warns and does nothing.
class KeyChain {
 public:
  // Empty when there is none.
  static std::string GetKeyChain(std::string_view key);
  static void SetKeyChain(std::string_view key, std::string_view value);
  static void DeleteKeyChain(std::string_view key);
};

}  // namespace purrlo::services
