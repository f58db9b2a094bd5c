#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/sntp.h"

namespace purrlo::core {

using TimePoint = engine::SystemTime;

// A clock that the player cannot move by setting the device's: the time that a network-time server
// gave at the start of the run, carried on by the real time since. The server is the deployment
// setting "timeServer"; without one, or without an answer, the device's clock stands in.
class NetworkTime {
 public:
  // One fresh question to the server. It blocks for at most a second, so the game asks it once,
  // at start-up, and reads Now() from then on.
  static std::optional<TimePoint> Query();
  // A fresh question, or the device's clock when it goes unanswered.
  static TimePoint NtpTimeNow();
  // The first call asks the server; every later one only adds the real time since the start.
  static TimePoint Now();
  static TimePoint DeviceNow();
};

// Dates as they are stored, in one form whatever the player's language: "2026-12-29T07:00:00Z",
// to the second, in UTC.
std::string DateText(TimePoint time);
// Nothing for a text in any other form.
std::optional<TimePoint> ParseDateText(std::string_view text);

}  // namespace purrlo::core
