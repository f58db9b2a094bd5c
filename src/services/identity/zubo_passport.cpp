/*
 * Collects the device's identifiers and settles which of them serves as the game's own device id.
 * OnCreate asks for the advertising id, and OnAdvertisingId fills the shared state when the answer
 * comes; until then the accessors return empty strings and IsInit is false. Which fields are
 * filled depends on the platform.
 */
#include "services/identity/zubo_passport.h"

#include "core/game_system.h"
#include "engine/base/per_run.h"
#include "engine/desktop/identifiers.h"
#include "engine/system/device.h"
#include "services/identity/key_chain.h"

namespace purrlo::services {
namespace {

using core::GameSystem;
using core::LogLevel;

struct State {
  std::string zuboDeviceId;
  std::string idfa;
  std::string idfv;
  std::string gaid;
  std::string androidId;
  bool isInit = false;
};
PerRun<State> state;

// The keychain outlasts a new installation, so the id is made only on the very first run.
std::string KeptDeviceId() {
  std::string id = KeyChain::GetKeyChain(ZuboPassport::ZUBO_DEVICE_ID_KEY);
  if (id.empty()) {
    id = Identifiers::NewUuid();
    // Stored at once so that the next run finds it; otherwise each run would make a new id.
    KeyChain::SetKeyChain(ZuboPassport::ZUBO_DEVICE_ID_KEY, id);
  }
  return id;
}

}  // namespace

const std::string& ZuboPassport::ZUBO_DEVICE_ID() {
  return state->zuboDeviceId;
}

const std::string& ZuboPassport::IDFA() {
  return state->idfa;
}

const std::string& ZuboPassport::IDFV() {
  return state->idfv;
}

const std::string& ZuboPassport::GAID() {
  return state->gaid;
}

const std::string& ZuboPassport::ANDROID_ID() {
  return state->androidId;
}

bool ZuboPassport::IsInit() {
  return state->isInit;
}

void ZuboPassport::OnCreate() {
  Identifiers::RequestAdvertisingId(*this, OnAdvertisingId);
}

void ZuboPassport::OnAdvertisingId(const std::string& advertisingId) {
  GameSystem::Log("RequestAdvertisingId: advertisingId = " + advertisingId, LogLevel::Debug);
  switch (Device::Current().platform) {
    case Platform::Android:
      state->gaid = advertisingId;
      state->androidId = Identifiers::DeviceId();
      // The advertising id itself serves as the device id here, so an empty answer leaves both
      // empty.
      state->zuboDeviceId = state->gaid;
      break;
    case Platform::IOS:
      state->idfa = advertisingId;
      state->idfv = Identifiers::DeviceId();
      state->zuboDeviceId = KeptDeviceId();
      break;
    default:
      break;
  }
  // Set after the ids are in place, and on other platforms too, where they stay empty: it tells
  // that the answer came, not that there is an id.
  state->isInit = true;
  GameSystem::Log("ZUBO_DEVICE_ID: " + state->zuboDeviceId, LogLevel::Debug);
}

ZuboPassport& BuildZuboPassport(Node& parent) {
  return parent.AddChild("ZuboPassport").Add<ZuboPassport>();
}

}  // namespace purrlo::services
