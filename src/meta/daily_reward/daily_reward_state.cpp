#include "meta/daily_reward/daily_reward_state.h"

#include <algorithm>

#include "core/game_system.h"
#include "engine/base/per_run.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_manager.h"

namespace purrlo::meta::daily_reward {
namespace {

PerRun<State> state;

}  // namespace

State& Memory() {
  return *state;
}

std::string SlotKey(int slot) {
  const auto& coinDays = DailyRewardManager::kCoinDayKeys;
  const auto index = static_cast<std::size_t>(std::max(slot, 0));
  return std::string(index < coinDays.size() ? coinDays[index]
                                             : DailyRewardManager::kSpecialClaimedKey);
}

void LoadStatuses() {
  for (int slot = 0; slot < DailyRewardManager::kSlotCount; ++slot) {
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
  const std::optional<core::TimePoint> nextUnlock = StoredDate(DailyRewardManager::kNextUnlockKey);
  return !nextUnlock || *nextUnlock <= DailyRewardManager::TimeNow();
}

void SetAdsAvailable(bool isAvailable) {
  Memory().adsAvailable = isAvailable;
  Preferences::SetInt(DailyRewardManager::kAdsAvailabilityKey, isAvailable ? 1 : 0);
}

void SetAdsCoinReward(int coins) {
  if (std::exchange(Memory().adsCoinReward, coins) == coins) return;
  DailyRewardManager::OnAdsRewardCoinChanged.Raise(coins);
}

void SetUseDefaultCoin(bool useCoins) {
  Memory().useDefaultCoinForSpecialReward = useCoins;
  DailyRewardManager::OnSpecialRewardUpdated.Raise();
}

int CoinsOfSlot(int slot) {
  const auto& coins = DailyRewardManager::COIN_REWARDS;
  return coins[static_cast<std::size_t>(std::clamp(slot, 0, static_cast<int>(coins.size()) - 1))];
}

void LogProgress(std::string_view line) {
  core::GameSystem::Log(line, core::LogLevel::Warning);
}

void CheckUpdateDayProgress() {
  State& memory = Memory();
  if (memory.dayProgress > DailyRewardManager::kSpecialSlot &&
      DailyRewardManager::CheckCollectAllRewardToProcessDay()) {
    memory.dayProgress = 0;
    const int week = Preferences::GetInt(DailyRewardManager::kWeekKey) + 1;
    memory.weekProgress = std::min(week, DailyRewardManager::kLastWeek);
    Preferences::SetInt(DailyRewardManager::kWeekKey, memory.weekProgress);
  }
  Preferences::SetInt(DailyRewardManager::kProgressKey, memory.dayProgress);
  Preferences::Save();
}

void SetDayProgress(int progress) {
  Memory().dayProgress = progress;
  CheckUpdateDayProgress();
}

bool IsAllClaimed() {
  return Memory().dayProgress > DailyRewardManager::kSpecialSlot &&
         DailyRewardManager::CheckCollectAllRewardToProcessDay();
}

}  // namespace purrlo::meta::daily_reward
