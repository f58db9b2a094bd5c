/*
 * Keeps the run's State in memory and mirrors parts of it to Preferences, so that the week's
 * progress outlives the run. Progress enters through SetDayProgress, which stores it by way of
 * CheckUpdateDayProgress; that in turn asks AllDueClaimed whether a finished week may roll over.
 * Whether a day is open is judged from the stored date against network time, not from
 * State::nextUnlock.
 */
#include "meta/daily_reward/daily_reward_state.h"

#include <algorithm>

#include "core/game_system.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_events.h"
#include "meta/daily_reward/daily_reward_terms.h"

namespace purrlo::meta::daily_reward {
namespace {

using Terms = DailyRewardTerms;

PerRun<State> state;

}  // namespace

State& Memory() {
  return *state;
}

core::TimePoint Now() {
  return core::NetworkTime::Now();
}

// A negative slot reads as 0, and anything past the coin days takes the special reward's key: slot
// 3 gives day 4's key, slot 4 the special one.
std::string SlotKey(int slot) {
  const auto& coinDays = Terms::kCoinDayKeys;
  const auto index = static_cast<std::size_t>(std::max(slot, 0));
  return std::string(index < coinDays.size() ? coinDays[index] : Terms::kSpecialClaimedKey);
}

void LoadStatuses() {
  for (int slot = 0; slot < Terms::kSlotCount; ++slot) {
    Memory().status[slot] = Preferences::GetInt(SlotKey(slot));
  }
}

std::optional<core::TimePoint> StoredDate(std::string_view key) {
  return core::ParseDateText(Preferences::GetString(key));
}

void StoreDate(std::string_view key, core::TimePoint time) {
  Preferences::SetString(key, core::DateText(time));
  Preferences::Save();
}

bool IsUnlocked() {
  const std::optional<core::TimePoint> nextUnlock = StoredDate(Terms::kNextUnlockKey);
  return !nextUnlock || *nextUnlock <= Now();
}

void SetAdsAvailable(bool isAvailable) {
  Memory().adsAvailable = isAvailable;
  Preferences::SetInt(Terms::kAdsAvailabilityKey, isAvailable ? 1 : 0);
}

void SetAdsCoinReward(int coins) {
  // The exchange stores the new amount and returns the old one, so the event is raised only when
  // the amount changes.
  if (std::exchange(Memory().adsCoinReward, coins) == coins) return;
  DailyRewardEvents::OnAdsRewardCoinChanged.Raise(coins);
}

void SetUseDefaultCoin(bool useCoins) {
  Memory().useDefaultCoinForSpecialReward = useCoins;
  DailyRewardEvents::OnSpecialRewardUpdated.Raise();
}

// Slots out of range clamp to the nearest coin day, so slot 4, which has no entry here, gives day
// 4's 2000.
int CoinsOfSlot(int slot) {
  const auto& coins = Terms::COIN_REWARDS;
  return coins[static_cast<std::size_t>(std::clamp(slot, 0, static_cast<int>(coins.size()) - 1))];
}

void LogProgress(std::string_view line) {
  core::GameSystem::Log(line, core::LogLevel::Warning);
}

bool AllDueClaimed() {
  State& memory = Memory();
  if (memory.dayProgress < 0) return true;
  const bool isUnlocked = IsUnlocked();
  if (memory.dayProgress >= 1) {
    // With progress 2 and the next day open, slots 0 to 2 are due; while it is locked, only slots
    // 0 and 1. The cap keeps progress 5 from reading past the array.
    const int due = std::min(memory.dayProgress + (isUnlocked ? 1 : 0), Terms::kSlotCount);
    return std::all_of(memory.status.begin(), memory.status.begin() + due,
                       [](int claimed) { return claimed == 1; });
  }
  if (!isUnlocked) return true;
  if (memory.status[0] != 1) return false;
  // A new week has begun with the last week's days still in memory.
  if (memory.weekProgress >= 1) {
    LoadStatuses();
    return false;
  }
  return true;
}

void CheckUpdateDayProgress() {
  State& memory = Memory();
  if (memory.dayProgress > Terms::kSpecialSlot && AllDueClaimed()) {
    memory.dayProgress = 0;
    const int week = Preferences::GetInt(Terms::kWeekKey) + 1;
    // A stored week of 2 gives 3 here and is capped back to 2.
    memory.weekProgress = std::min(week, Terms::kLastWeek);
    Preferences::SetInt(Terms::kWeekKey, memory.weekProgress);
  }
  // Runs after the possible rollover, so a finished week stores 0 and not 5. One Save covers both
  // the week and the progress.
  Preferences::SetInt(Terms::kProgressKey, memory.dayProgress);
  Preferences::Save();
}

void SetDayProgress(int progress) {
  Memory().dayProgress = progress;
  CheckUpdateDayProgress();
}

bool IsAllClaimed() {
  return Memory().dayProgress > Terms::kSpecialSlot && AllDueClaimed();
}

}  // namespace purrlo::meta::daily_reward
