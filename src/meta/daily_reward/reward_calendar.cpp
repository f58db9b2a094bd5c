/*
 * Adds the device's UTC offset before flooring to a date and subtracts it again afterwards: at +2
 * hours, 23:00 UTC belongs to the next local day.
 */
#include "meta/daily_reward/reward_calendar.h"

#include "engine/system/device.h"

namespace purrlo::meta {

using namespace std::chrono;

sys_days RewardCalendar::LocalDay(core::TimePoint time) {
  return floor<days>(time + Device::Current().utcOffset);
}

core::TimePoint RewardCalendar::StartOfDay(sys_days localDay) {
  return core::TimePoint(localDay) - Device::Current().utcOffset;
}

core::TimePoint RewardCalendar::NextMidnight(core::TimePoint time) {
  return StartOfDay(LocalDay(time) + days(1));
}

}  // namespace purrlo::meta
