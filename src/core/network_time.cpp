/*
 * Tells the time by the network without asking for it each time. The first call of Now queries the
 * server, or falls back on the device's clock, and keeps the moment of launch worked out from the
 * answer; later calls add the real time since launch to it. DateText and ParseDateText turn such
 * times into text and back, to the second.
 */
#include "core/network_time.h"

#include <fmt/core.h>

#include <cctype>

#include "core/game_system.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/system/config.h"
#include "engine/system/time.h"

namespace purrlo::core {
namespace {

using namespace std::chrono;

// Where the clock would have stood at launch: the network's time less the real time since.
struct State {
  std::optional<TimePoint> atLaunch;
};
PerRun<State> state;

milliseconds RealTimeSinceLaunch() {
  return round<milliseconds>(duration<double>(Time::Now(Clock::Real)));
}

// Digits where the form has a 9, and the rest as it stands.
constexpr std::string_view kDateForm = "9999-99-99T99:99:99Z";

// Expects digits only, which HasDateForm has checked before. From "2026-12-29T08:30:00Z", position
// 5 and two digits give 1 * 10 + 2 = 12.
int NumberAt(std::string_view text, std::size_t at, std::size_t digits) {
  int number = 0;
  for (std::size_t i = at; i < at + digits; ++i) number = number * 10 + (text[i] - '0');
  return number;
}

bool HasDateForm(std::string_view text) {
  if (text.size() != kDateForm.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold.
    const bool isDigit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kDateForm[i] == '9' ? !isDigit : text[i] != kDateForm[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<TimePoint> NetworkTime::Query() {
  const std::string server = Config::Text("timeServer");
  if (server.empty()) return std::nullopt;
  const SntpAnswer answer = AskTimeServer(server);
  if (!answer.Succeeded()) {
    engine::Log::Warning("Could not get NTP time: {}", answer.error);
    return std::nullopt;
  }
  GameSystem::Log("Date Time from MS: " + DateText(answer.time), LogLevel::Error);
  return answer.time;
}

TimePoint NetworkTime::NtpTimeNow() {
  return Query().value_or(DeviceNow());
}

TimePoint NetworkTime::Now() {
  // An answer of 12:00:08 got 8 seconds after launch puts the launch at 12:00:00, and 20 seconds
  // after launch Now gives 12:00:20. A fallback to the device's clock is kept in the same way for
  // the rest of the run.
  if (!state->atLaunch) state->atLaunch = NtpTimeNow() - RealTimeSinceLaunch();
  return *state->atLaunch + RealTimeSinceLaunch();
}

TimePoint NetworkTime::DeviceNow() {
  return time_point_cast<milliseconds>(system_clock::now());
}

std::string DateText(TimePoint time) {
  // Rounds down rather than toward zero, so that a time before 1970 still falls on its own day.
  const sys_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(floor<seconds>(time - midnight));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<TimePoint> ParseDateText(std::string_view text) {
  if (!HasDateForm(text)) return std::nullopt;
  const year_month_day date(year(NumberAt(text, 0, 4)),
                            month(static_cast<unsigned>(NumberAt(text, 5, 2))),
                            day(static_cast<unsigned>(NumberAt(text, 8, 2))));
  const hours hour(NumberAt(text, 11, 2));
  const minutes minute(NumberAt(text, 14, 2));
  const seconds second(NumberAt(text, 17, 2));
  // The form alone lets through a month 13 or a 30 February, which ok() refuses, and an hour 24 or
  // a second 60, which the comparisons refuse.
  if (!date.ok() || hour >= days(1) || minute >= hours(1) || second >= minutes(1)) {
    return std::nullopt;
  }
  return TimePoint(sys_days(date) + hour + minute + second);
}

}  // namespace purrlo::core
