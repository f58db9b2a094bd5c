#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "core/popups/back_press_handler.h"
#include "core/popups/popup_manager.h"
#include "core/states/states_manager.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "screens/popups/incoming_ads_layout.h"
#include "services/ads/ads_manager.h"
#include "services/remote/remote_config.h"
#include "services/remote_server.h"
#include "support/scripted_ads.h"

namespace purrlo::test {

// The managers that advertising works with, as start-up makes them, on a provider that a test
// scripts and with remote values served on loopback.
class AdsFixture : public testing::Test {
 protected:
  using AdsManager = services::AdsManager;

  // A fresh run with these remote values, whose provider is scripted before the managers start.
  // Returns once the first advertisements have been asked for.
  void Start(const Json& remoteValues = Json::object(),
             const std::function<void(ScriptedAds&)>& script = {}) {
    Launch(remoteValues, [&] {
      ads = &ScriptedAds::Install();
      if (script) script(*ads);
    });
  }

  // The same with the provider that `useProvider` puts in.
  void Launch(const Json& remoteValues, const std::function<void()>& useProvider) {
    engine.Restart();
    useProvider();
    remote.Publish(remoteValues);
    RemoteServer::Activate(engine);
    Spawn(BuildManagers, Scenes::Current());
    engine.Step();
    setUpAt = Time::Now(Clock::Real);
    engine.Wait(0.1);
  }

  // Lets real time run until `seconds` after set-up.
  void WaitUntilSetUpPlus(double seconds) {
    engine.Wait(setUpAt + seconds - Time::Now(Clock::Real));
  }

  static void BuildManagers(Node& scene) {
    scene.AddChild("AdsManager").Add<AdsManager>("android key", "ios key");
    scene.AddChild("BackPressHandler").Add<core::BackPressHandler>();
    scene.AddChild("StatesManager").Add<core::StatesManager>();
    Node& popups = AddCanvas(scene, "PopupManager");
    popups.Add<core::PopupManager>().popups.incomingAds = screens::BuildIncomingAdsNotice(popups);
    core::PopupManager::UseIncomingAdsSeconds(services::RemoteConfig::IncomingAdsSeconds);
  }

  static Node& Notice() { return *core::PopupManager::Instance()->popups.incomingAds; }

  RemoteServer remote;
  TestEngine engine{remote.Setup()};
  ScriptedAds* ads = nullptr;
  double setUpAt = 0;
};

}  // namespace purrlo::test
