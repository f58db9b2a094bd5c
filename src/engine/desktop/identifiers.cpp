/*
 * Gives out random UUIDs that stay the same for a key, looking first in a map for the run, then in
 * the keychain, and drawing a new one when both are empty.
 */
#include "engine/desktop/identifiers.h"

#include <map>
#include <random>
#include <string_view>

#include "engine/base/per_run.h"
#include "engine/desktop/keychain.h"
#include "engine/scene/next_frame.h"

namespace purrlo::engine {
namespace {

// So that they at least hold for the run where the keychain cannot be written.
PerRun<std::map<std::string, std::string>> known;

std::string KeptId(const std::string& key) {
  // A reference into the map: filling it below is what remembers the id for the run.
  std::string& id = (*known)[key];
  if (id.empty()) id = Keychain::Get(key);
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
  // The sizes used, 16 and 4, divide the 2^32 possible draws evenly, so no digit is favoured.
  const auto anyOf = [&](std::string_view digits) { return digits[entropy() % digits.size()]; };
  // The 4 is the UUID's version, for random ones, and y holds its variant, one of 8, 9, a or b.
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : id) {
    if (place == 'x') place = anyOf("0123456789abcdef");
    if (place == 'y') place = anyOf("89ab");
  }
  return id;
}

}  // namespace purrlo::engine
