#include "engine/desktop/identifiers.h"

#include <random>
#include <string_view>

#include "engine/desktop/keychain.h"
#include "engine/scene/routine.h"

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

Routine AnswerWithAdvertisingId(Identifiers::Callback done) {
  co_await NextFrame();
  done(KeptId("advertising_id"));
}

}  // namespace

void Identifiers::RequestAdvertisingId(Lifetime owner, Callback done) {
  Routines::Start(owner, AnswerWithAdvertisingId(std::move(done)));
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
