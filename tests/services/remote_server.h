#pragma once

#include <gtest/gtest.h>

#include "core/settings/setting_manager.h"
#include "services/remote/remote_config.h"
#include "support/config_file.h"
#include "support/test_engine.h"
#include "support/web_server.h"

namespace purrlo::test {

// Remote configuration served on loopback, and fetched afresh whenever the game activates it.
// Construct it before the engine, which takes its Setup().
class RemoteServer {
 public:
  static constexpr const char* kPath = "/remote.json";

  explicit RemoteServer(Json settings = Json::object()) : config_(WithUrl(std::move(settings))) {}

  EngineSetup Setup(EngineSetup setup = {}) const {
    setup.configFile = config_.Path();
    return setup;
  }

  void Publish(const Json& values) { server_.Serve(kPath, {.body = values.dump()}); }

  // What start-up does: the defaults, then the fetch and its activation. Returns once the values
  // are applied.
  static void Activate(TestEngine& engine) {
    core::SettingManager::SetBool(core::SettingName::ReloadRemoteConfig, true);
    services::RemoteConfig::AddDefaults();
    services::RemoteConfig::Initialize();
    ASSERT_TRUE(engine.WaitUntil(services::RemoteConfig::IsReady, 10));
  }

 private:
  Json WithUrl(Json settings) const {
    settings["remoteConfigUrl"] = server_.Url(kPath);
    return settings;
  }

  WebServer server_;
  ConfigFile config_;
};

}  // namespace purrlo::test
