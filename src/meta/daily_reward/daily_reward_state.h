#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/network_time.h"

// The daily reward's memory for the run, shared by the files of the manager.
namespace purrlo::meta::daily_reward {

struct State {
  // The days claimed this week, 0 to 5: 5 lasts only from the fifth claim to the week's end.
  int dayProgress = 0;
  int weekProgress = 0;
  std::array<int, 5> status{};
  // The moment the next day opens; never until the manager has read it.
  core::TimePoint nextUnlock = core::TimePoint::max();
  bool claimCoinAvailable = false;
  bool claimSpecialAvailable = false;
  bool allRewardsClaimed = false;
  int claimCoinReward = 0;
  int adsCoinReward = 0;
  bool adsAvailable = false;
  std::optional<std::string> specialCat;
  bool useDefaultCoinForSpecialReward = false;
  bool initiated = false;
};

State& Memory();
// The daily reward's clock: network time, so that the device's clock opens nothing early.
core::TimePoint Now();

std::string SlotKey(int slot);
void LoadStatuses();
// The stored date, or nothing for one that is absent or cannot be read.
std::optional<core::TimePoint> StoredDate(std::string_view key);
void StoreDate(std::string_view key, core::TimePoint time);
// The stored next unlock has come. An absent one came long ago.
bool IsUnlocked();
void SetAdsAvailable(bool isAvailable);
void SetAdsCoinReward(int coins);
void SetUseDefaultCoin(bool useCoins);
int CoinsOfSlot(int slot);
void LogProgress(std::string_view line);

// Every day that should be claimed by now is. A new week found with the last week's days still in
// memory loads the new week's.
bool AllDueClaimed();
// The end of the week, once the days that should be claimed are: progress 0, the next week, the
// third repeating. The progress is stored either way.
void CheckUpdateDayProgress();
void SetDayProgress(int progress);
// The week's five days are claimed and its end is still to come.
bool IsAllClaimed();

}  // namespace purrlo::meta::daily_reward
