#pragma once

#include <string_view>

#include "meta/daily_reward/countdown_listener.h"

namespace purrlo::meta {

// A ticker for the whole run: once a second of real time, so also in a pause, it calls every
// listener. The listeners are referred to, not owned: each removes itself before it goes.
class CountdownManager {
 public:
  // Every pending tick is a delayed call known by this, so that all of them can be cancelled.
  static constexpr std::string_view kTimerId = "CountdownListener";
  static constexpr float kTickSeconds = 1;

  // A listener that is already there is not added again.
  static void AddListener(CountdownListener& listener);
  static void RemoveListener(CountdownListener& listener);

  // The first tick is at once. Starting again while counting changes nothing.
  static void StartCounting();
  static void StopCounting();
  static bool IsCounting();

  static void OnTick();
};

}  // namespace purrlo::meta
