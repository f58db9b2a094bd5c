#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string_view>

#include "core/popups/popup_manager.h"
#include "driver/play_setup.h"
#include "driver/simulation.h"
#include "driver/visible_nodes.h"
#include "screens/daily_reward/daily_reward_popup.h"
#include "support/config_file.h"
#include "support/datagram_server.h"
#include "support/scripted_ads.h"
#include "support/sntp_replies.h"
#include "support/story.h"

namespace purrlo::test {

// A player past the introductions whose daily reward has come, opening the game on a day of a
// time server that the test sets, as the days of a week go by.
class DailyRewardStory : public testing::Test {
 protected:
  using Script = std::function<void(ScriptedAds&)>;

  // Real seconds for the window to come in or go, and for a claim's coin to fly home.
  static constexpr double kTransitionSeconds = 1;

  DailyRewardStory() {
    driver::PassTheIntroductions();
    driver::LetTheDailyRewardCome();
  }

  static std::chrono::sys_time<std::chrono::milliseconds> Day(int day) {
    using namespace std::chrono;
    return sys_days(year(2025) / March / 3) + days(day) + 9h;
  }

  // The game opened on that day, on the home screen with the window that it shows by itself
  // once a day. A script, when given, makes the advertisements of this run.
  void OpenTheGameOn(int day, const Script& script = {}) {
    serverTime = Day(day).time_since_epoch().count();
    if (std::exchange(hasOpened_, true)) game.Restart();
    game.Launch();
    if (script) {
      ads = &ScriptedAds::Install();
      script(*ads);
    }
    ASSERT_TRUE(game.WaitFor(core::GameState::ActionPhase, 10));
    ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Close"); }, 3)) << day;
  }

  // A claim that has paid: nothing is left for today.
  void WaitForTheClaim() {
    ASSERT_TRUE(game.WaitUntil([this] { return game.IsTappable("Confirm"); }, kTransitionSeconds));
  }

  void CloseTheWindow(std::string_view button = "Confirm") {
    ASSERT_TRUE(game.TapWhenShown(button));
    ASSERT_TRUE(game.WaitUntil([] { return !Popup().IsVisible(); }, kTransitionSeconds));
  }

  static screens::DailyRewardPopup& Popup() {
    return dynamic_cast<screens::DailyRewardPopup&>(
        *core::PopupManager::Instance()->popups.dailyRewardPopup);
  }

  // A picture of the window that shows: an icon, which is no label or control.
  static bool Shows(std::string_view picture) {
    const Node* node = Popup().GetNode().Find(picture);
    return node != nullptr && node->IsActive() && Popup().IsVisible();
  }

  // The middle of the tappable control of that name, in window pixels from the top left.
  static Vec2 Middle(std::string_view name) {
    for (const driver::VisibleNode& node : driver::ListVisibleNodes()) {
      if (node.isTappable && node.name == name) return node.rect.Center();
    }
    throw driver::Refusal("nothing tappable is named " + std::string(name));
  }

  std::atomic<std::int64_t> serverTime = 0;
  DatagramServer server{[this](const std::string&) {
    return SntpReplyAt(Milliseconds(std::chrono::milliseconds(serverTime.load())));
  }};
  ConfigFile config{{{"timeServer", server.Address()}, {"remoteConfigUrl", ""}}};
  Story game{config.Setup()};
  ScriptedAds* ads = nullptr;

 private:
  bool hasOpened_ = false;
};

}  // namespace purrlo::test
