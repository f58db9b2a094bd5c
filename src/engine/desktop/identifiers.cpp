#include "engine/desktop/identifiers.h"

#include <random>
#include <string_view>

#include "engine/desktop/keychain.h"
#include "engine/net/next_frame.h"

namespace purrlo::engine {
namespace {

std::string KeptId(std::string_view key) {
  std::string id = Keychain::Get(key);
  if (id.empty()) {
    id = Identifiers::NewUuid();
    Keychain::Set(key, id);
  }
  return id;
}

}  // namespace

void Identifiers::RequestAdvertisingId(Lifetime owner, Callback done) {
  CallNextFrame(owner, [done = std::move(done)] { done(KeptId("advertising_id")); });
}

std::string Identifiers::DeviceId() {
  return KeptId("device_id");
}

std::string Identifiers::NewUuid() {
  std::random_device entropy;
  const auto anyOf = [&](std::string_view digits) { return digits[entropy() % digits.size()]; };
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : id) {
    if (place == 'x') place = anyOf("0123456789abcdef");
    if (place == 'y') place = anyOf("89ab");
  }
  return id;
}

}  // namespace purrlo::engine
