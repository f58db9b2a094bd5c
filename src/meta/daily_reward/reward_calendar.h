#pragma once

#include <chrono>

#include "core/network_time.h"

namespace purrlo::meta {

// The calendar days of the daily reward: they begin at midnight in the device's time zone, on
// whatever clock the caller reads.
class RewardCalendar {
 public:
  // The local date of a moment.
  static std::chrono::sys_days LocalDay(core::TimePoint time);
  // The moment at which that local date begins.
  static core::TimePoint StartOfDay(std::chrono::sys_days localDay);
  static core::TimePoint NextMidnight(core::TimePoint time);
};

}  // namespace purrlo::meta
