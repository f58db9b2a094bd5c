#pragma once

#include <string>

#include "engine/scene/node.h"

namespace purrlo::services {

// Learns, once a run, what the device is known by: its advertising identifier, the platform's own
// identifier, and the game's device id, which on Android is the advertising identifier and on iOS
// an id of the game's own kept in the keychain. Other platforms give none of them. Whoever needs
// them waits for IsInit().
class ZuboPassport : public Component {
 public:
  static constexpr const char* ZUBO_DEVICE_ID_KEY = "zubo_device_id";

  // All empty until the answer has come, and those that the platform does not give stay so.
  static const std::string& ZUBO_DEVICE_ID();
  static const std::string& IDFA();
  static const std::string& IDFV();
  static const std::string& GAID();
  static const std::string& ANDROID_ID();
  static bool IsInit();

 private:
  void OnCreate() override;
  static void OnAdvertisingId(const std::string& advertisingId);
};

ZuboPassport& BuildZuboPassport(Node& parent);

}  // namespace purrlo::services
