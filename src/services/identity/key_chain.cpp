/*
 * Passes keychain calls on to the engine when the platform is iOS and turns them into a logged
 * warning elsewhere.
 */
#include "services/identity/key_chain.h"

#include "engine/base/log.h"
#include "engine/desktop/keychain.h"
#include "engine/system/device.h"

namespace purrlo::services {
namespace {

bool IsSupported() {
  if (Device::Current().platform == Platform::IOS) return true;
  engine::Log::Warning("[Keychain] Not support platform");
  return false;
}

}  // namespace

std::string KeyChain::GetKeyChain(std::string_view key) {
  // Off iOS the result is empty, just as for a key without a value, so a caller cannot tell the
  // two apart.
  return IsSupported() ? Keychain::Get(key) : "";
}

void KeyChain::SetKeyChain(std::string_view key, std::string_view value) {
  if (IsSupported()) Keychain::Set(key, value);
}

void KeyChain::DeleteKeyChain(std::string_view key) {
  if (IsSupported()) Keychain::Delete(key);
}

}  // namespace purrlo::services
